#pragma once
// The quote log read back: each row of 报价记录.csv as the quote history shows it and searches
// it. Read by the header's column names, so that a log begun by an older version, or one whose
// columns a spreadsheet moved, still reads.

#include <string>
#include <string_view>
#include <vector>

namespace pixtallo::documents {

// One row, each text as the salesperson typed it or the program wrote it: the apostrophe and the
// ="…" the log puts around some texts so a spreadsheet keeps them as text are taken off again.
struct QuoteLogRecord {
    std::string number;       // 编号: "20261212-154938"
    std::string time;         // 时间: "2026-12-12 15:49:38"
    std::string kind;         // 类别: "报价单" or "成本明细"
    std::string customer;     // 客户
    std::string project;      // 项目
    std::string contact;      // 联系人
    std::string phone;        // 电话
    std::string model;        // 型号, several joined by "；"
    std::string total;        // 含税合计, or 合计 when the row has no tax
    std::string margin_rate;  // 毛利率
    std::string file;         // 文件: the file's name in the quote history's folder
    std::string revises;      // 修订自: the number of the sheet this one revises, or empty
    friend bool operator==(const QuoteLogRecord&, const QuoteLogRecord&) = default;
};

// The rows of a log's bytes (UTF-8 with or without its byte-order mark, or GB18030 as a
// spreadsheet re-saves it), newest first: by 时间, and rows of the same 时间 the later in the
// file first. A row that does not read is left out; a log whose first row names no 编号 column
// gives no rows. A log begun before 修订自 was a column has rows appended since that carry it
// one cell after the header's last column; it is read from there.
std::vector<QuoteLogRecord> read_quote_log(std::string_view bytes);

// Whether the record answers a search: every word of `query` (split at blanks, U+3000 among
// them) is found in its 客户, 项目, 型号, 编号 or 时间, ignoring ASCII case and full- or
// half-width forms ("ＳＺ" finds "sz", "2026-12" finds December 2026). An empty query matches
// every record.
bool quote_log_record_matches(const QuoteLogRecord& record, std::string_view query);

}  // namespace pixtallo::documents
