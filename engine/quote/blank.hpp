#pragma once
// What counts as blank in a typed entry: nothing but spaces, tabs, the ideographic space (U+3000)
// a Chinese input method types, and the line breaks of a multi-line box. A blank entry prints
// nothing and means nothing.

#include <string_view>

namespace pixtallo::engine::quote {

inline bool is_blank(std::string_view text) noexcept {
    constexpr std::string_view ideographic_space = "\u3000";
    while (!text.empty()) {
        if (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' ||
            text.front() == '\n') {
            text.remove_prefix(1);
        } else if (text.starts_with(ideographic_space)) {
            text.remove_prefix(ideographic_space.size());
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace pixtallo::engine::quote
