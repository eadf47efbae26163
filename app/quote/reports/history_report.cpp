#include "app/quote/reports/history_report.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/quote/reports/json_object.hpp"
#include "app/quote/reports/text_table.hpp"
#include "text/csv_cell.hpp"

namespace pixtallo::app::quote::reports {
namespace {

using documents::QuoteLogRecord;

// How a column's text is written to CSV: as it is, or guarded as a typed text or phone number.
enum class Typed : std::uint8_t { No, Text, Digits };

struct HistoryColumn {
    std::string_view name;
    std::string QuoteLogRecord::*member;
    Typed typed;
    bool in_text;  // shown in the text table too
    Align align;
};

constexpr std::array<HistoryColumn, 12> history_columns = {{
    {"时间", &QuoteLogRecord::time, Typed::No, true, Align::Left},
    {"编号", &QuoteLogRecord::number, Typed::No, true, Align::Left},
    {"类别", &QuoteLogRecord::kind, Typed::No, true, Align::Left},
    {"客户", &QuoteLogRecord::customer, Typed::Text, true, Align::Left},
    {"项目", &QuoteLogRecord::project, Typed::Text, true, Align::Left},
    {"联系人", &QuoteLogRecord::contact, Typed::Text, false, Align::Left},
    {"电话", &QuoteLogRecord::phone, Typed::Digits, false, Align::Left},
    {"型号", &QuoteLogRecord::model, Typed::No, true, Align::Left},
    {"合计", &QuoteLogRecord::total, Typed::No, true, Align::Right},
    {"毛利率", &QuoteLogRecord::margin_rate, Typed::No, true, Align::Right},
    {"文件", &QuoteLogRecord::file, Typed::Text, true, Align::Left},
    {"修订自", &QuoteLogRecord::revises, Typed::No, false, Align::Left},
}};

// One table row on one line: a typed CR or LF would break the table's lines.
std::string on_one_line(std::string text) {
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace

void append_text_history(std::string& out, std::span<const QuoteLogRecord> records) {
    std::vector<Align> aligns;
    std::vector<std::string> heading;
    for (const HistoryColumn& column : history_columns) {
        if (column.in_text) {
            aligns.push_back(column.align);
            heading.emplace_back(column.name);
        }
    }
    TextTable table(std::move(aligns));
    table.add_row(std::move(heading));
    for (const QuoteLogRecord& record : records) {
        std::vector<std::string> cells;
        for (const HistoryColumn& column : history_columns) {
            if (column.in_text) {
                cells.push_back(on_one_line(record.*column.member));
            }
        }
        table.add_row(std::move(cells));
    }
    table.render(out);
}

void append_csv_history(std::string& out, std::span<const QuoteLogRecord> records) {
    for (const HistoryColumn& column : history_columns) {
        out += column.name == history_columns.front().name ? "" : ",";
        text::append_csv_cell(out, column.name);
    }
    out += text::csv_line_end;
    for (const QuoteLogRecord& record : records) {
        for (const HistoryColumn& column : history_columns) {
            out += column.name == history_columns.front().name ? "" : ",";
            const std::string& cell = record.*column.member;
            switch (column.typed) {
                case Typed::No:
                    text::append_csv_cell(out, cell);
                    break;
                case Typed::Text:
                    text::append_csv_user_text(out, cell);
                    break;
                case Typed::Digits:
                    text::append_csv_user_digits(out, cell);
                    break;
            }
        }
        out += text::csv_line_end;
    }
}

void append_json_history(std::string& out, std::span<const QuoteLogRecord> records) {
    out += '[';
    for (const QuoteLogRecord& record : records) {
        out += &record == records.data() ? "\n  " : ",\n  ";
        ObjectWriter object(out, 4, true);
        for (const HistoryColumn& column : history_columns) {
            object.text(column.name, record.*column.member);
        }
        object.close();
    }
    out += records.empty() ? "]\n" : "\n]\n";
}

}  // namespace pixtallo::app::quote::reports
