/*
 * Builds a single-quoted, printable excerpt of text for error messages by walking it one decoded
 * UTF-8 character at a time.
 */
#include "app/quote/quoted_text.hpp"

#include "text/utf8.hpp"

namespace pixtallo::app::quote {

std::string quoted_text(std::string_view text) {
    static constexpr std::size_t shown = 64;
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "'";
    std::size_t pos = 0;
    // The limit is checked before each character, so a multi-byte character starting below byte 64
    // is kept whole and the excerpt can run a few bytes past 64.
    while (pos < text.size() && pos < shown) {
        const text::DecodedChar c = text::decode_utf8_at(text, pos);
        if (c.valid && c.code_point >= 0x20 && c.code_point != 0x7F) {
            out += text.substr(pos, c.length);
        } else {
            // Only the byte at pos is shown as \xNN; pos then advances by whatever length the
            // decoder reported.
            const auto byte = static_cast<unsigned char>(text[pos]);
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
        pos += c.length;
    }
    if (pos < text.size()) {
        out += "...";
    }
    out += '\'';
    return out;
}

}  // namespace pixtallo::app::quote
