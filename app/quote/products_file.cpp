/*
 * Reads a --products CSV file into engine::Product values. The header maps each known column name
 * to its position in the file. Each later row fills a Product through member pointers, has its 类型
 * checked, and is run through product_problems against the rows before it. Every problem is
 * reported with the source name and line, and reading goes on, so one pass lists them all. Any
 * problem makes the result empty. A ProductsFile holds one read's state and serves a single file.
 */
#include "app/quote/products_file.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "app/quote/quoted_text.hpp"
#include "engine/quote/blank.hpp"
#include "text/csv/csv_reader.hpp"

namespace pixtallo::app::quote {
namespace {

struct Column {
    std::string_view name;
    // The member pointer lets one loop copy any text cell into its Product field.
    std::string engine::Product::*text;  // nullptr for 类型
    bool optional;
};

// read_row takes 类型 from places_[1], so 类型 must stay second here.
constexpr std::array<Column, 10> columns = {{
    {"名称", &engine::Product::name, false},
    {"类型", nullptr, false},
    {"宽", &engine::Product::width_mm, false},
    {"高", &engine::Product::height_mm, false},
    {"像素宽", &engine::Product::pixels_across, false},
    {"像素高", &engine::Product::pixels_down, false},
    {"边框余量", &engine::Product::allowance_mm, false},
    {"每电源带", &engine::Product::units_per_supply, false},
    {"功率", &engine::Product::watts, true},
    {"单价", &engine::Product::unit_price, true},
}};

// For each of `columns`, the file's column that holds it.
using ColumnPlaces = std::array<std::optional<std::size_t>, columns.size()>;

class ProductsFile {
  public:
    ProductsFile(std::string_view source_name, Diagnostics& diagnostics)
        : source_name_(source_name), diagnostics_(diagnostics) {}

    std::optional<std::vector<engine::Product>> read(io::ByteSource& source) {
        text::csv::CsvReader reader(source);
        if (!reader.next()) {
            diagnostics_.report(source_name_, "empty file, no header row");
            return std::nullopt;
        }
        if (!map_header(reader.row())) {
            return std::nullopt;
        }
        while (reader.next()) {
            read_row(reader.row());
        }
        // No products is reported only when nothing else went wrong, at the header's line.
        if (good_ && products_.empty()) {
            problem(header_line_, "no products after the header");
        }
        return good_ ? std::optional(std::move(products_)) : std::nullopt;
    }

  private:
    bool map_header(const text::csv::CsvRow& header) {
        if (header.error() != text::csv::RowError::None) {
            problem(header.line(), "header: " + std::string(text::csv::describe(header.error())));
            return false;
        }
        header_line_ = header.line();
        width_ = header.size();
        for (std::size_t i = 0; i < header.size(); ++i) {
            // Blanks around a header name are ignored, so " 宽 " finds 宽, though the message quotes
            // the cell as written.
            const std::string_view name = engine::quote::without_blanks_around(header[i]);
            const auto* column = std::ranges::find(columns, name, &Column::name);
            if (column == columns.end()) {
                problem(header.line(), "unknown column " + quoted_text(header[i]) +
                                           "; the columns are 名称, 类型, 宽, 高, 像素宽, 像素高, "
                                           "边框余量, 每电源带, 功率 and 单价");
                // An unknown column is reported and skipped, so the remaining names are still
                // checked.
                continue;
            }
            std::optional<std::size_t>& place =
                places_[static_cast<std::size_t>(column - columns.begin())];
            // A repeated column is reported, and its later position replaces the earlier one.
            if (place) {
                problem(header.line(), "column " + quoted_text(name) + " given twice");
            }
            place = i;
        }
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Only 功率 and 单价 may be missing; the file's other columns must all be present.
            if (!places_[c] && !columns[c].optional) {
                problem(header.line(), "no column for " + std::string(columns[c].name));
            }
        }
        return good_;
    }

    void read_row(const text::csv::CsvRow& row) {
        if (row.error() != text::csv::RowError::None) {
            problem(row.line(), text::csv::describe(row.error()));
            return;
        }
        // Cells are read by header position, so a row of another width is rejected before any cell
        // is read.
        if (row.size() != width_) {
            problem(row.line(), "row has " + std::to_string(row.size()) +
                                    " cells, the header has " + std::to_string(width_));
            return;
        }
        engine::Product product;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (places_[c] && columns[c].text != nullptr) {
                product.*columns[c].text = std::string(row[*places_[c]]);
            }
        }
        // places_[1] is set here because map_header fails when 类型 has no column, and read stops
        // before any row in that case.
        const std::string_view kind = row[*places_[1]];
        if (const auto known = engine::product_kind_by_name(kind)) {
            product.kind = *known;
        } else {
            problem(row.line(),
                    engine::quote::is_blank(kind)
                        ? std::string("类型为空")
                        : "类型" + std::string("“") + std::string(kind) + "”不是单元板或箱体");
        }
        // Each row is checked against the rows already read, including rows that had problems of
        // their own.
        for (const std::string& message : engine::product_problems(product, products_)) {
            problem(row.line(), message);
        }
        // Kept even after a problem, so later rows are still compared with it; the result is
        // dropped anyway once good_ is false.
        products_.push_back(std::move(product));
    }

    void problem(std::size_t line, std::string_view message) {
        diagnostics_.report(source_name_, line, message);
        // One problem anywhere makes the whole read fail, while reporting still goes on.
        good_ = false;
    }

    std::string_view source_name_;
    Diagnostics& diagnostics_;
    // Empty until map_header fills it; a column absent from the file stays empty.
    ColumnPlaces places_{};
    std::size_t header_line_ = 0;
    std::size_t width_ = 0;
    std::vector<engine::Product> products_;
    bool good_ = true;
};

}  // namespace

std::optional<std::vector<engine::Product>> read_products(io::ByteSource& source,
                                                          std::string_view source_name,
                                                          Diagnostics& diagnostics) {
    return ProductsFile(source_name, diagnostics).read(source);
}

}  // namespace pixtallo::app::quote
