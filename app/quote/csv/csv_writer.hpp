#pragma once
// Writes CSV as RFC 4180 has it: CRLF line ends, a cell quoted only when it must be.

#include <string>
#include <string_view>

namespace pixtallo::app::quote::csv {

inline constexpr std::string_view csv_line_end = "\r\n";
// Put first, it tells Excel the file is UTF-8; without it a Chinese Excel reads GBK.
inline constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

// Quotes the cell when it holds a comma, a quote, a CR or an LF; a quote inside is doubled.
void append_csv_cell(std::string& out, std::string_view cell);

}  // namespace pixtallo::app::quote::csv
