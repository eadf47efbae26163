#pragma once
// Texts as a search compares them: what a Chinese input method types in full width, and ASCII
// letters in either case, the same as their plain ASCII forms.

#include <string>
#include <string_view>

namespace pixtallo::text {

// Appends `text` with U+FF01..U+FF5E turned into the ASCII characters 0xFEE0 below them, U+3000
// into a blank, and A-Z into a-z. Every other character, and every byte that is not UTF-8, is
// kept as it is, so that folded valid UTF-8 stays valid UTF-8, and a folded word is found in a
// folded text exactly when the search should find it.
void append_folded_for_search(std::string& out, std::string_view text);

inline std::string folded_for_search(std::string_view text) {
    std::string out;
    append_folded_for_search(out, text);
    return out;
}

}  // namespace pixtallo::text
