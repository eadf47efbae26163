#include "text/split.hpp"

#include "text/utf8.hpp"

namespace pixtallo::text {

std::vector<std::string_view> split_at_characters(std::string_view text,
                                                  std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t piece_start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.substr(at).starts_with(separator)) {
            pieces.push_back(text.substr(piece_start, at - piece_start));
            at += separator.size();
            piece_start = at;
        } else {
            at += decode_utf8_at(text, at).length;
        }
    }
    if (piece_start < text.size()) {
        pieces.push_back(text.substr(piece_start));
    }
    return pieces;
}

}  // namespace pixtallo::text
