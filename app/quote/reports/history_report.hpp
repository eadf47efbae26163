#pragma once
// The quote log's rows (--history) in each output format; each function appends to `out`.

#include <span>
#include <string>

#include "documents/quote_log_records.hpp"

namespace pixtallo::app::quote::reports {

// Text: a table aligned by display width, headed 时间 编号 类别 客户 项目 型号 含税合计 毛利率
// 文件. A typed line break shows as a blank.
void append_text_history(std::string& out, std::span<const documents::QuoteLogRecord> records);

// JSON: an array of objects keyed by documents::log_export_columns' headings, each value a
// string. (CSV is documents::append_quote_log_csv.)
void append_json_history(std::string& out, std::span<const documents::QuoteLogRecord> records);

}  // namespace pixtallo::app::quote::reports
