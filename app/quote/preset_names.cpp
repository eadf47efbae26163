#include "app/quote/preset_names.hpp"

#include "app/quote/quoted_text.hpp"
#include "engine/presets.hpp"

namespace pixtallo::app::quote {

std::string unknown_preset_message(std::string_view name) {
    std::string message = "unknown preset " + quoted_text(name);
    const std::vector<std::string_view> keys = engine::closest_preset_keys(name);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        message += i == 0 ? "; did you mean " : i + 1 == keys.size() ? " or " : ", ";
        message += keys[i];
    }
    if (!keys.empty()) {
        message += '?';
    }
    return message;
}

}  // namespace pixtallo::app::quote
