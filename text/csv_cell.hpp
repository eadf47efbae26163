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
void append_csv_user_text(std::string& out, std::string_view cell);

// A user's text a spreadsheet would read as a number although it is none: a phone number loses
// its leading 0, a long one turns into 1.38E+10, "(0755)2788" into a negative number. Made of
// digits and the marks such numbers are written with (blank - ( ) . /), it is written as
// ="...", a formula of one text constant, which Excel and LibreOffice Calc both show as the text
// itself, and which stays text when the sheet is saved from there. No quote can be in the
// constant, so nothing typed ever runs. Any other text, and one that starts with a formula's
// sign, goes as append_csv_user_text has it.
void append_csv_user_digits(std::string& out, std::string_view cell);

// A cell (as a CSV reader gives it) that append_csv_user_text or append_csv_user_digits wrote,
// as the user typed it: the apostrophe before a formula's sign taken off, and ="..." turned back
// into the digits and marks in the quotes. Any other cell is returned as it is.
std::string_view csv_user_text_as_typed(std::string_view cell) noexcept;

}  // namespace pixtallo::text
