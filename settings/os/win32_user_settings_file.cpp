#include <windows.h>

#include <shlobj.h>

#include "settings/no_settings_file.hpp"
#include "settings/os/os_settings_file.hpp"

namespace pixtallo::settings {

// The user's own roaming folder, so the program folder itself stays portable.
std::unique_ptr<SettingsFile> user_settings_file() {
    wchar_t* folder = nullptr;
    std::unique_ptr<SettingsFile> file = std::make_unique<NoSettingsFile>();
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) {
        file = settings_file_at(std::wstring(folder) + L"\\Pixtallo\\pixtallo.ini");
    }
    ::CoTaskMemFree(folder);
    return file;
}

std::optional<std::string> user_settings_text() {
    return user_settings_file()->read();
}

}  // namespace pixtallo::settings
