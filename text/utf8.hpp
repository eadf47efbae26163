#pragma once
// Strict UTF-8: every text inside the system is UTF-8, and input from outside may not be.

#include <cstddef>
#include <string>
#include <string_view>

namespace pixtallo::text {

// The UTF-8 byte-order mark: skipped where files are read, written where a reader needs it
// (Excel, Notepad) to tell UTF-8 from the local code page.
inline constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

struct DecodedChar {
    char32_t code_point;  // meaningful only when valid
    std::size_t length;   // 1 for an invalid byte, so a scan always moves on
    bool valid;
};

// The character that starts at text[pos]; pos < text.size(). Rejects overlong forms, surrogates,
// code points above U+10FFFF and sequences cut short.
DecodedChar decode_utf8_at(std::string_view text, std::size_t pos) noexcept;

// True when the whole text decodes without an invalid byte.
bool is_valid_utf8(std::string_view text) noexcept;

// Appends the UTF-8 form of `cp`, which is at most U+10FFFF and no surrogate.
void append_utf8(std::string& out, char32_t cp);

}  // namespace pixtallo::text
