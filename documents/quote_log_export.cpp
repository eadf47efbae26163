#include "documents/quote_log_export.hpp"

#include <array>
#include <string_view>

#include "text/csv_cell.hpp"

namespace pixtallo::documents {
namespace {

enum class Cell { Ours, Typed, Digits };

struct Column {
    std::string_view heading;
    std::string QuoteLogRecord::*member;
    Cell cell;
};

constexpr std::array<Column, 12> columns = {{
    {"时间", &QuoteLogRecord::time, Cell::Ours},
    {"编号", &QuoteLogRecord::number, Cell::Ours},
    {"类别", &QuoteLogRecord::kind, Cell::Ours},
    {"客户", &QuoteLogRecord::customer, Cell::Typed},
    {"项目", &QuoteLogRecord::project, Cell::Typed},
    {"联系人", &QuoteLogRecord::contact, Cell::Typed},
    {"电话", &QuoteLogRecord::phone, Cell::Digits},
    {"型号", &QuoteLogRecord::model, Cell::Typed},
    {"含税合计", &QuoteLogRecord::total, Cell::Ours},
    {"毛利率", &QuoteLogRecord::margin_rate, Cell::Ours},
    {"文件", &QuoteLogRecord::file, Cell::Typed},
    {"修订自", &QuoteLogRecord::revises, Cell::Ours},
}};

}  // namespace

std::string quote_log_export(std::span<const QuoteLogRecord> records) {
    std::string out = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out += i == 0 ? "" : ",";
        text::append_csv_cell(out, columns[i].heading);
    }
    out += text::csv_line_end;
    for (const QuoteLogRecord& record : records) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            out += i == 0 ? "" : ",";
            const std::string& cell = record.*columns[i].member;
            switch (columns[i].cell) {
                case Cell::Ours:
                    text::append_csv_cell(out, cell);
                    break;
                case Cell::Typed:
                    text::append_csv_user_text(out, cell);
                    break;
                case Cell::Digits:
                    text::append_csv_user_digits(out, cell);
                    break;
            }
        }
        out += text::csv_line_end;
    }
    return out;
}

}  // namespace pixtallo::documents
