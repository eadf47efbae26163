/*
 * Sums code page 936 byte lengths over each decoded UTF-8 character.
 */
#include "text/code_page_936.hpp"

#include "text/utf8.hpp"

namespace pixtallo::text {

std::size_t code_page_936_length(std::string_view text) noexcept {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = decode_utf8_at(text, at).length;
        // A single byte at or above 0x80 is invalid, so it counts two.
        length += bytes == 1 && static_cast<unsigned char>(text[at]) < 0x80 ? 1u : 2u;
        at += bytes;
    }
    return length;
}

}  // namespace pixtallo::text
