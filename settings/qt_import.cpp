#include "settings/qt_import.hpp"

#include <set>

#include "settings/qt_ini.hpp"
#include "settings/windows_ini.hpp"

namespace pixtallo::settings {

bool import_qt_settings(SettingsFile& file, std::string_view qt_file) {
    return file.change([&](std::optional<std::string_view> current) -> std::optional<std::string> {
        if (current) {
            return std::nullopt;
        }
        std::string text;
        std::set<std::string, std::less<>> seen;
        for (const QtIniEntry& entry : qt_ini_entries(qt_file)) {
            // QSettings reads a key's first entry; a later one of the same key is not its value.
            if (seen.insert(entry.key).second && entry.value) {
                text = ini_with_value(text, entry.key, *entry.value);
            }
        }
        return text;
    });
}

}  // namespace pixtallo::settings
