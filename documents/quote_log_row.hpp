#pragma once
// The quote log's text: one CSV row for each sheet kept, for a salesperson to find it again in a
// spreadsheet. Amounts in yuan with two decimals and no separators, so that the spreadsheet reads
// them as numbers; texts typed by people are never read as formulas, and a phone number stays
// text with its leading 0.

#include <span>
#include <string>
#include <string_view>

#include "documents/sheet_heading.hpp"
#include "documents/sheets.hpp"
#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/totals.hpp"

namespace pixtallo::documents {

// One kept sheet, as its row shows it.
struct QuoteLogEntry {
    std::string_view number;    // the sheet's number, e.g. "20261212-154938"
    engine::CalendarTime time;  // when it was made
    SheetKind kind;
    const engine::quote::Quote& quote;
    const engine::quote::Totals& totals;
    const engine::quote::BuyerEntries& buyer;
    std::string_view file_name;  // the sheet's file in the quote history, without its folder
    // A job of several screens; `quote` is then the first. Empty, or one screen, for one quote.
    std::span<const engine::quote::Screen> screens = {};
    // The number of the sheet this one revises; empty for a sheet of its own.
    std::string_view revises = {};
};

// What a new log starts with: the UTF-8 byte-order mark (without it a Chinese Excel reads the file
// as GBK) and the header row, 编号 to 修订自, ended by CRLF. 修订自 came last, after 文件, so a
// log begun before it still reads by its header.
std::string quote_log_start();

// The entry's row, ended by CRLF. For a job of several screens 型号 names each screen's, joined
// by "；", 面积 is their sum and 成本 the sum of theirs, and 长, 高, 整屏长, 整屏高 and 单价 are
// empty, being no one screen's. 附加 is the sum of the extra lines, so that 屏体 + 附加 = 合计
// reads across and the column sums (each line's name and amount are on the sheet the row names);
// 税率 is "13%" or empty without tax.
std::string quote_log_row(const QuoteLogEntry& entry);

}  // namespace pixtallo::documents
