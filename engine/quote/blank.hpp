#pragma once
// What counts as blank in a typed entry: nothing but spaces, tabs, the ideographic space (U+3000)
// a Chinese input method types, and the line breaks of a multi-line box. A blank entry prints
// nothing and means nothing; blanks around a typed number are not part of it.

#include <cstddef>
#include <string_view>

namespace pixtallo::engine::quote {

inline constexpr std::string_view ideographic_space = "\u3000";

inline constexpr bool is_blank_byte(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text without the blanks at its start and its end.
inline constexpr std::string_view without_blanks_around(std::string_view text) noexcept {
    for (;;) {
        if (!text.empty() && is_blank_byte(text.front())) {
            text.remove_prefix(1);
        } else if (text.starts_with(ideographic_space)) {
            text.remove_prefix(ideographic_space.size());
        } else if (!text.empty() && is_blank_byte(text.back())) {
            text.remove_suffix(1);
        } else if (text.ends_with(ideographic_space)) {
            text.remove_suffix(ideographic_space.size());
        } else {
            return text;
        }
    }
}

inline constexpr bool is_blank(std::string_view text) noexcept {
    return without_blanks_around(text).empty();
}

}  // namespace pixtallo::engine::quote
