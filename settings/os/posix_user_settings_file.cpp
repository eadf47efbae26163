#include <cstdlib>

#include "settings/no_settings_file.hpp"
#include "settings/os/os_settings_file.hpp"
#include "settings/qt_import.hpp"

namespace pixtallo::settings {
namespace {

std::optional<std::filesystem::path> config_folder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME");
        config != nullptr && config[0] == '/') {
        return std::filesystem::path(config);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".config";
    }
    return std::nullopt;
}

// The old Qt window's settings file, when there is one: QSettings' own file, read, never changed.
std::optional<std::string> old_qt_settings(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder / "Pixtallo.conf", error)) {
        return std::nullopt;
    }
    return settings_file_at(folder / "Pixtallo.conf")->read();
}

}  // namespace

std::unique_ptr<SettingsFile> user_settings_file() {
    const std::optional<std::filesystem::path> config = config_folder();
    if (!config) {
        return std::make_unique<NoSettingsFile>();
    }
    const std::filesystem::path folder = *config / "Pixtallo";
    std::unique_ptr<SettingsFile> file = settings_file_at(folder / "pixtallo.ini");
    if (const auto old = old_qt_settings(folder)) {
        import_qt_settings(*file, *old);  // a failed import is tried again at the next start
    }
    return file;
}

std::optional<std::string> user_settings_text() {
    const std::optional<std::filesystem::path> config = config_folder();
    if (!config) {
        return std::string();
    }
    const std::filesystem::path folder = *config / "Pixtallo";
    std::error_code error;
    if (!std::filesystem::exists(folder / "pixtallo.ini", error)) {
        if (auto old = old_qt_settings(folder)) {
            return old;
        }
    }
    return settings_file_at(folder / "pixtallo.ini")->read();
}

}  // namespace pixtallo::settings
