/*
 * Renders quote log records as an aligned text table or a JSON array. The text table shows nine of
 * the log's export columns: each heading is looked up in documents::log_export_columns to find the
 * record member it reads. JSON writes every export column, in that list's order.
 */
#include "app/quote/reports/history_report.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/quote/reports/json_object.hpp"
#include "app/quote/reports/text_table.hpp"
#include "documents/quote_log_export.hpp"

namespace pixtallo::app::quote::reports {
namespace {

using documents::QuoteLogRecord;

// The columns the text table shows, and how each is aligned there.
struct TextColumn {
    std::string_view heading;
    Align align;
};

// Each heading here must equal a heading in documents::log_export_columns, because log_column
// dereferences the search result without checking for the end.
constexpr std::array<TextColumn, 9> text_columns = {{
    {"时间", Align::Left},
    {"编号", Align::Left},
    {"类别", Align::Left},
    {"客户", Align::Left},
    {"项目", Align::Left},
    {"型号", Align::Left},
    {"含税合计", Align::Right},
    {"毛利率", Align::Right},
    {"文件", Align::Left},
}};

// Linear search by heading, done once per column for every record, so nine lookups per row.
const documents::LogColumn& log_column(std::string_view heading) {
    return *std::ranges::find(documents::log_export_columns, heading,
                              &documents::LogColumn::heading);
}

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
    for (const TextColumn& column : text_columns) {
        aligns.push_back(column.align);
        heading.emplace_back(column.heading);
    }
    TextTable table(std::move(aligns));
    // The heading row is added as the table's first row, before any record.
    table.add_row(std::move(heading));
    for (const QuoteLogRecord& record : records) {
        std::vector<std::string> cells;
        for (const TextColumn& column : text_columns) {
            // record.*member reads the string member the export column names; a copy goes to
            // on_one_line, so the record itself is left unchanged.
            cells.push_back(on_one_line(record.*log_column(column.heading).member));
        }
        table.add_row(std::move(cells));
    }
    table.render(out);
}

void append_json_history(std::string& out, std::span<const QuoteLogRecord> records) {
    out += '[';
    for (const QuoteLogRecord& record : records) {
        // The first record is recognised by its address, so every later object is preceded by a
        // comma; with no records the output is "[]\n".
        out += &record == records.data() ? "\n  " : ",\n  ";
        // Pretty output at indent 4 puts members at four spaces and the closing brace at two,
        // matching the "\n  " written before each object.
        ObjectWriter object(out, 4, true);
        for (const documents::LogColumn& column : documents::log_export_columns) {
            object.text(column.heading, record.*column.member);
        }
        object.close();
    }
    out += records.empty() ? "]\n" : "\n]\n";
}

}  // namespace pixtallo::app::quote::reports
