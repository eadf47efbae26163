#include "settings/setting_in_file.hpp"

#include "settings/qt_ini.hpp"
#include "settings/windows_ini.hpp"

namespace pixtallo::settings {

std::optional<std::string> setting_in_file(std::string_view file, std::string_view key) {
    const std::size_t slash = key.find('/');
    if (slash != std::string_view::npos && has_qt_ini_section(file, key.substr(0, slash))) {
        return qt_ini_value(file, key);
    }
    return ini_value(file, key);
}

}  // namespace pixtallo::settings
