#include "text/search_fold.hpp"

namespace pixtallo::text {

// Read at the bytes: U+FF01..U+FF3F are EF BC 81..BF, U+FF40..U+FF5E are EF BD 80..9E, U+3000 is
// E3 80 80. Any other byte is copied, so a character is never cut and never made up.
void append_folded_for_search(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t at) -> unsigned char {
            return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
        };
        const unsigned char c = byte(i);
        if (c < 0x80) {
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
            continue;
        }
        const unsigned char second = byte(i + 1);
        const unsigned char third = byte(i + 2);
        char ascii = '\0';
        if (c == 0xEF && second == 0xBC && third >= 0x81 && third <= 0xBF) {
            ascii = static_cast<char>(third - 0x80 + 0x20);  // U+FF01 is '!' (0x21)
        } else if (c == 0xEF && second == 0xBD && third >= 0x80 && third <= 0x9E) {
            ascii = static_cast<char>(third - 0x80 + 0x60);  // U+FF40 is '`' (0x60)
        } else if (c == 0xE3 && second == 0x80 && third == 0x80) {
            ascii = ' ';
        }
        if (ascii == '\0') {
            out += static_cast<char>(c);
            continue;
        }
        out += ascii >= 'A' && ascii <= 'Z' ? static_cast<char>(ascii - 'A' + 'a') : ascii;
        i += 2;
    }
}

}  // namespace pixtallo::text
