#pragma once
// Rows of the quote log written out again, for a spreadsheet or a script: those a search found,
// in the order shown, with the columns a salesperson reads them by.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "documents/quote_log_records.hpp"

namespace pixtallo::documents {

// How a column's text goes to CSV: as written by the program, or guarded as a typed text or a
// phone number are in the quote log.
enum class LogCell : std::uint8_t { Ours, Typed, Digits };

struct LogColumn {
    std::string_view heading;
    std::string QuoteLogRecord::*member;
    LogCell cell;
};

// 含税合计 is the row's 合计 where it has no tax, which is the same amount.
inline constexpr std::array<LogColumn, 12> log_export_columns = {{
    {"时间", &QuoteLogRecord::time, LogCell::Ours},
    {"编号", &QuoteLogRecord::number, LogCell::Ours},
    {"类别", &QuoteLogRecord::kind, LogCell::Ours},
    {"客户", &QuoteLogRecord::customer, LogCell::Typed},
    {"项目", &QuoteLogRecord::project, LogCell::Typed},
    {"联系人", &QuoteLogRecord::contact, LogCell::Typed},
    {"电话", &QuoteLogRecord::phone, LogCell::Digits},
    {"型号", &QuoteLogRecord::model, LogCell::Typed},
    {"含税合计", &QuoteLogRecord::total, LogCell::Ours},
    {"毛利率", &QuoteLogRecord::margin_rate, LogCell::Ours},
    {"文件", &QuoteLogRecord::file, LogCell::Typed},
    {"修订自", &QuoteLogRecord::revises, LogCell::Ours},
}};

// The header of log_export_columns and a row per record, CRLF after each; typed texts go as the
// quote log writes them, never read as formulas, a phone number kept as text. No byte-order
// mark: a file for Excel starts with one of its own.
void append_quote_log_csv(std::string& out, std::span<const QuoteLogRecord> records);

}  // namespace pixtallo::documents
