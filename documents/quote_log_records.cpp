#include "documents/quote_log_records.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ranges>

#include "text/byte_source.hpp"
#include "text/csv/csv_reader.hpp"
#include "text/csv_cell.hpp"
#include "text/search_fold.hpp"

namespace pixtallo::documents {
namespace {

using text::csv::CsvRow;

// How a record's text is taken from its cell: as written, or as the user typed it.
enum class Cell : std::uint8_t { Ours, Typed };

struct Column {
    std::string_view name;
    std::string QuoteLogRecord::*member;
    Cell cell;
};

// The record's texts and the columns they come from; 合计 and 含税合计 are read apart, as either
// may be the total.
constexpr std::array<Column, 10> record_columns = {{
    {"编号", &QuoteLogRecord::number, Cell::Ours},
    {"时间", &QuoteLogRecord::time, Cell::Ours},
    {"类别", &QuoteLogRecord::kind, Cell::Ours},
    {"客户", &QuoteLogRecord::customer, Cell::Typed},
    {"项目", &QuoteLogRecord::project, Cell::Typed},
    {"联系人", &QuoteLogRecord::contact, Cell::Typed},
    {"电话", &QuoteLogRecord::phone, Cell::Typed},
    {"型号", &QuoteLogRecord::model, Cell::Ours},
    {"毛利率", &QuoteLogRecord::margin_rate, Cell::Ours},
    {"文件", &QuoteLogRecord::file, Cell::Typed},
}};

using Place = std::optional<std::size_t>;

// Where each column is in the log's rows, by the header's names.
struct LogColumns {
    std::array<Place, record_columns.size()> record;
    Place subtotal;  // 合计
    Place tax_rate;  // 税率
    Place payable;   // 含税合计
    Place revises;   // 修订自, or one past the header's last column in a log begun without it

    explicit LogColumns(const CsvRow& header) {
        const auto find = [&header](std::string_view name) -> Place {
            for (std::size_t i = 0; i < header.size(); ++i) {
                if (header[i] == name) {
                    return i;
                }
            }
            return std::nullopt;
        };
        for (std::size_t i = 0; i < record_columns.size(); ++i) {
            record[i] = find(record_columns[i].name);
        }
        subtotal = find("合计");
        tax_rate = find("税率");
        payable = find("含税合计");
        revises = find("修订自").value_or(header.size());
    }
};

std::string_view cell_at(const CsvRow& row, Place place) {
    return place && *place < row.size() ? row[*place] : std::string_view();
}

QuoteLogRecord record_of(const CsvRow& row, const LogColumns& columns) {
    QuoteLogRecord record;
    for (std::size_t i = 0; i < record_columns.size(); ++i) {
        const std::string_view cell = cell_at(row, columns.record[i]);
        record.*record_columns[i].member =
            record_columns[i].cell == Cell::Typed ? text::csv_user_text_as_typed(cell) : cell;
    }
    record.total =
        cell_at(row, cell_at(row, columns.tax_rate).empty() ? columns.subtotal : columns.payable);
    record.revises = cell_at(row, columns.revises);
    return record;
}

// True when every blank-separated word of the folded query is in one of the folded texts.
bool all_words_found(std::string_view query, std::string_view texts) {
    for (std::size_t start = 0; start < query.size();) {
        const std::size_t end = std::min(query.find_first_of(" \t", start), query.size());
        if (end > start && texts.find(query.substr(start, end - start)) == texts.npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

std::vector<QuoteLogRecord> read_quote_log(std::string_view bytes) {
    text::MemorySource source(bytes);
    text::csv::CsvReader reader(source);
    if (!reader.next() || reader.row().error() != text::csv::RowError::None) {
        return {};
    }
    const LogColumns columns(reader.row());
    if (!columns.record[0]) {
        return {};  // no 编号: not a quote log
    }
    std::vector<QuoteLogRecord> records;
    while (reader.next()) {
        const CsvRow& row = reader.row();
        if (row.error() == text::csv::RowError::None && !cell_at(row, columns.record[0]).empty()) {
            records.push_back(record_of(row, columns));
        }
    }
    // Later in the file first, then a stable sort keeps that order among rows of one 时间.
    std::ranges::reverse(records);
    std::ranges::stable_sort(records, std::ranges::greater(), &QuoteLogRecord::time);
    return records;
}

// The fields are folded together, a line end between them, so no word is found across two.
bool quote_log_record_matches(const QuoteLogRecord& record, std::string_view query) {
    const std::string folded_query = text::folded_for_search(query);
    if (folded_query.find_first_not_of(" \t") == std::string::npos) {
        return true;
    }
    std::string texts;
    for (const std::string* field :
         {&record.customer, &record.project, &record.model, &record.number, &record.time}) {
        text::append_folded_for_search(texts, *field);
        texts += '\n';
    }
    return all_words_found(folded_query, texts);
}

}  // namespace pixtallo::documents
