#pragma once
// A typed text's own lines, as a multi-line box gives them, and how many lines it takes on paper.

#include <cstddef>
#include <string_view>
#include <vector>

namespace pixtallo::documents {

// The text cut at each "\n", each line without the "\r" a Windows box ends it with. A text with no
// "\n" is one line; a final "\n" adds no empty line.
std::vector<std::string_view> text_lines(std::string_view text);

// The lines the text takes in a column `columns` display columns wide (a Chinese character takes
// two): each of its own lines, wrapped, and at least one. `columns` is above zero.
std::size_t printed_line_count(std::string_view text, std::size_t columns);

}  // namespace pixtallo::documents
