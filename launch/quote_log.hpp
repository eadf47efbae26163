#pragma once
// The quote log: 报价记录.csv in the quote history, one row for each sheet kept, so that every
// sheet can be found again in a spreadsheet. Rows are only ever added at the end, each with one
// write; what is in the log already, whoever wrote it, stays as it is.

#include <string>
#include <string_view>

#include "launch/process_services.hpp"

namespace pixtallo::launch {

inline constexpr std::string_view quote_log_name = "报价记录.csv";

// The log's `number`-th file (1, 2, ...) in the history folder: 报价记录.csv, then
// 报价记录-2.csv, ...
std::string quote_log_file(ProcessServices& services, const std::string& folder, int number);

// Adds `row` (one CSV row ended by CRLF) to the log: a new or empty log gets the byte-order mark
// and the header first, and a log whose last line another program left unended gets a line end
// first, so the row is on a line of its own. A log a spreadsheet re-saved in GBK gets the row in
// GB18030; a log in neither UTF-8 nor GB18030 is left as it is, and the rows go on in
// 报价记录-2.csv (-3, ... when that one is foreign as well). What the user must be told: that
// the log was not updated (where and why, and to close it in Excel when another program holds
// it), or once, that a new file was started; empty otherwise.
std::string append_to_quote_log(ProcessServices& services, std::string_view row);

}  // namespace pixtallo::launch
