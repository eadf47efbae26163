#include <windows.h>

#include <ole2.h>  // needs windows.h first
#include <shlobj.h>
#include <string>

#include "app/window/desktop_launchers.hpp"
#include "app/window/desktop_quote_history.hpp"
#include "launch/win32/win32_process_services.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/win32/win32_backend.hpp"

namespace {

// %APPDATA%\Pixtallo\pixtallo.ini: the user's own, roaming with the profile; the program folder
// stays as it was unpacked. Empty (nothing kept) when there is no such folder.
std::wstring settings_file() {
    wchar_t* folder = nullptr;
    std::wstring path;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) {
        path = std::wstring(folder) + L"\\Pixtallo\\pixtallo.ini";
    }
    CoTaskMemFree(folder);
    return path;
}

}  // namespace

// The window takes no command line; whatever is given is ignored.
int main() {
    // COM for decoding the banner picture and for the shell's verbs.
    OleInitialize(nullptr);
    int status = 0;
    {
        pixtallo::ui::win32::Win32Backend backend(GetModuleHandleW(nullptr), settings_file());
        pixtallo::ui::Toolkit toolkit(backend);
        pixtallo::launch::win32::Win32ProcessServices processes;
        pixtallo::app::window::DesktopLaunchers launchers(processes);
        pixtallo::app::window::DesktopQuoteHistory history(processes);
        pixtallo::ui::MainWindow window(toolkit, launchers, history);
        window.open();
        status = window.run();
    }
    OleUninitialize();
    return status;
}
