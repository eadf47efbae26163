#pragma once
// The quote log's rows (--history) in each output format; each function appends to `out`.

#include <span>
#include <string>

#include "documents/quote_log_records.hpp"

namespace pixtallo::app::quote::reports {

// Text: a table aligned by display width, headed 时间 编号 类别 客户 项目 型号 合计 毛利率 文件,
// 合计 being the total with tax where the row has tax. A typed line break shows as a blank.
void append_text_history(std::string& out, std::span<const documents::QuoteLogRecord> records);

// CSV: the text's columns with 联系人 and 电话 after 项目 and 修订自 last, a header row, CRLF;
// typed texts guarded as the log guards them. The byte-order mark is the caller's.
void append_csv_history(std::string& out, std::span<const documents::QuoteLogRecord> records);

// JSON: an array of objects with the CSV's columns as keys, each value a string.
void append_json_history(std::string& out, std::span<const documents::QuoteLogRecord> records);

}  // namespace pixtallo::app::quote::reports
