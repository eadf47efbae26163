#pragma once
// Rows of the quote log written out again for a spreadsheet: those a search found, in the order
// shown, with the columns a salesperson reads them by.

#include <span>
#include <string>

#include "documents/quote_log_records.hpp"

namespace pixtallo::documents {

// The UTF-8 byte-order mark (so that a Chinese Excel reads it as UTF-8), the header 时间, 编号,
// 类别, 客户, 项目, 联系人, 电话, 型号, 含税合计, 毛利率, 文件, 修订自, and a row per record,
// CRLF after each. Typed texts go as the quote log writes them, never read as formulas, a phone
// number kept as text.
std::string quote_log_export(std::span<const QuoteLogRecord> records);

}  // namespace pixtallo::documents
