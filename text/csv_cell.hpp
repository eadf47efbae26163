#pragma once
// Writes CSV as RFC 4180 has it: CRLF line ends, a cell quoted only when it must be.

#include <string>
#include <string_view>

namespace pixtallo::text {

inline constexpr std::string_view csv_line_end = "\r\n";

// Quotes the cell when it holds a comma, a quote, a CR or an LF; a quote inside is doubled.
void append_csv_cell(std::string& out, std::string_view cell);

// A text a person typed, for a sheet a spreadsheet opens: as append_csv_cell, but a text that
// begins with =, +, -, @, a tab or a CR gets an apostrophe in front, as OWASP's advice on CSV
// injection has it, so that the spreadsheet shows it as text and never runs it as a formula.
// Figures of our own must not go through here: "-500.00" has to stay a number.
void append_csv_typed_cell(std::string& out, std::string_view cell);

}  // namespace pixtallo::text
