/*
 * Writes the found quote-log records back out as CSV: a header of the headings in
 * log_export_columns, then each record's cells in that same order, each one given to the CSV
 * writer that its column's LogCell names.
 */
#include "documents/quote_log_export.hpp"

#include "text/csv_cell.hpp"

namespace pixtallo::documents {

void append_quote_log_csv(std::string& out, std::span<const QuoteLogRecord> records) {
    for (const LogColumn& column : log_export_columns) {
        // The headings all differ, so only the first column is written without a leading comma.
        out += column.heading == log_export_columns.front().heading ? "" : ",";
        text::append_csv_cell(out, column.heading);
    }
    out += text::csv_line_end;
    for (const QuoteLogRecord& record : records) {
        for (const LogColumn& column : log_export_columns) {
            out += column.heading == log_export_columns.front().heading ? "" : ",";
            const std::string& cell = record.*column.member;
            switch (column.cell) {
                case LogCell::Ours:
                    text::append_csv_cell(out, cell);
                    break;
                case LogCell::Typed:
                    text::append_csv_user_text(out, cell);
                    break;
                case LogCell::Digits:
                    text::append_csv_user_digits(out, cell);
                    break;
            }
        }
        out += text::csv_line_end;
    }
}

}  // namespace pixtallo::documents
