#include "settings/store.hpp"

#include "settings/windows_ini.hpp"
#include "text/utf8.hpp"

namespace pixtallo::settings {

std::optional<std::string> Store::read(std::string_view key) const {
    const std::optional<std::string> file = file_.read();
    return file ? ini_value(*file, key) : std::nullopt;
}

bool Store::save(std::span<const Setting> group) {
    for (const Setting& setting : group) {
        if (!text::is_valid_utf8(setting.key) ||
            (setting.value && !text::is_valid_utf8(*setting.value))) {
            return false;
        }
    }
    return file_.change([&](std::optional<std::string_view> current) {
        std::string text(current.value_or(""));
        for (const Setting& setting : group) {
            text = ini_with_value(text, setting.key, setting.value);
        }
        return std::optional<std::string>(std::move(text));
    });
}

}  // namespace pixtallo::settings
