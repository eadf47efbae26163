#include "app/quote/batch/batch.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/quote/batch/column_map.hpp"
#include "app/quote/batch/field_warnings.hpp"
#include "app/quote/csv/field_columns.hpp"
#include "app/quote/model_catalogue.hpp"
#include "app/quote/quoted_text.hpp"
#include "app/quote/reports/quote_figures.hpp"
#include "app/quote/reports/reports.hpp"
#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/quotation.hpp"
#include "engine/quote/quote_figures.hpp"
#include "text/csv/csv_reader.hpp"
#include "text/csv_cell.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::quote::batch {
namespace {

constexpr std::size_t max_header_problems_shown = 20;
constexpr std::size_t max_passed_through_shown = 20;
// Model names, as written, whose model the batch keeps at hand.
constexpr std::size_t max_model_names_remembered = 64;

// The full CSV's last column: why a row was not quoted, or its warnings.
constexpr std::string_view problem_column = "问题";
// Between two warnings in one 问题 cell.
constexpr std::string_view note_separator = "；";

constexpr std::string_view gb18030_notice =
    "read as GB18030 (GBK); save as 'CSV UTF-8' to avoid this";

// The keys a JSON Lines object has of its own; a passed-through column never takes one.
constexpr std::string_view json_own_keys[] = {"line",  "preset",        "inputs",   "results",
                                              "quote", "quote_problem", "warnings", "problem"};

constexpr std::size_t csv_figure_count = static_cast<std::size_t>(std::ranges::count_if(
    reports::quote_figure_names, [](const auto& figure) { return figure.in_csv; }));

// The passed-through columns' JSON keys: the header's name, or, where that is empty, one of the
// object's own keys or an earlier column's key, the name with its column number.
std::vector<std::string> json_keys(const text::csv::CsvRow& header,
                                   const std::vector<std::size_t>& columns) {
    std::vector<std::string> keys;
    for (const std::size_t column : columns) {
        const std::string_view name = header[column];
        const bool taken = name.empty() ||
                           std::ranges::find(json_own_keys, name) != std::end(json_own_keys) ||
                           std::ranges::find(keys, name) != keys.end();
        keys.push_back(taken ? std::string(name) + "#" + std::to_string(column + 1)
                             : std::string(name));
    }
    return keys;
}

// The quote figures a batch CSV adds, after a comma; empty cells when there is no quote.
void append_csv_figures(std::string& out, const engine::quote::QuotedModel& model,
                        const engine::FieldTexts& fields) {
    namespace eq = engine::quote;
    const std::variant<eq::QuoteFigures, eq::NoQuote> made = eq::quote_figures(model, fields);
    const auto* figures = std::get_if<eq::QuoteFigures>(&made);
    for (std::size_t i = 0; i < reports::quote_figure_names.size(); ++i) {
        if (reports::quote_figure_names[i].in_csv) {
            out += ',';
            if (figures != nullptr) {
                reports::append_quote_figure(out, *figures, i);
            }
        }
    }
}

// The row's warnings as one 问题 cell, after a comma.
void append_problem_cell(std::string& out, const std::vector<std::string>& notes) {
    out += ',';
    if (notes.empty()) {
        return;
    }
    std::string joined;
    for (const std::string& note : notes) {
        joined += joined.empty() ? "" : note_separator;
        joined += note;
    }
    text::append_csv_cell(out, joined);
}

// The input row's cells as they came, comma-separated; a mapped row has at least one. They are
// typed texts: one that a spreadsheet would run as a formula is kept as text.
void append_cells(std::string& out, const text::csv::CsvRow& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        text::append_csv_user_text(out, row[i]);
    }
}

class Batch {
  public:
    Batch(io::ByteSource& source, std::string_view source_name, io::OutputBuffer& out,
          Diagnostics& diagnostics, const BatchOptions& options)
        : reader_(source),
          source_name_(source_name),
          out_(out),
          diagnostics_(diagnostics),
          options_(options),
          warnings_(diagnostics, source_name, options.quiet),
          models_({options.products.begin(), options.products.end()}) {}

    ExitStatus run() {
        if (!reader_.next()) {
            diagnostics_.report(source_name_, "empty input, no header row");
            return ExitStatus::Failure;
        }
        name_encoding();
        if (!start(reader_.row())) {
            return ExitStatus::Failure;
        }
        while (reader_.next()) {
            name_encoding();
            quote(reader_.row());
            out_.flush_if_full();
        }
        warnings_.finish();
        return status_;
    }

  private:
    // Once, when a row settles the input as GB18030: the user may not know the file is not UTF-8.
    void name_encoding() {
        if (!gb18030_named_ && reader_.encoding() == text::csv::InputEncoding::Gb18030) {
            gb18030_named_ = true;
            if (!options_.quiet) {
                diagnostics_.report(source_name_, gb18030_notice);
            }
        }
    }

    // Maps the header's columns and writes the output header; false when the header is unusable.
    bool start(const text::csv::CsvRow& header) {
        if (header.error() != text::csv::RowError::None) {
            report(header, "header: " + std::string(text::csv::describe(header.error())));
            return false;
        }
        std::vector<std::string_view> names;
        for (std::size_t i = 0; i < header.size(); ++i) {
            names.push_back(header[i]);
        }
        HeaderCheck check = map_columns(names);
        // A header of thousands of bad columns gets a few lines, not thousands.
        const std::size_t shown = std::min(check.problems.size(), max_header_problems_shown);
        for (std::size_t i = 0; i < shown; ++i) {
            report(header, check.problems[i]);
        }
        if (check.problems.size() > shown) {
            report(header, "and " + std::to_string(check.problems.size() - shown) +
                               " more problems with the header");
        }
        if (!check.problems.empty()) {
            return false;
        }
        map_ = check.map;
        columns_ = header.size();
        name_passed_through(header);

        if (options_.output == BatchOutput::JsonLines) {
            json_keys_ = json_keys(header, map_.passed_through);
            json_columns_.resize(json_keys_.size());
            return true;
        }
        std::string& text = out_.text();
        if (options_.bom) {
            text += text::utf8_byte_order_mark;
        }
        append_cells(text, header);
        text += ',';
        csv::append_field_names(text, engine::result_fields);
        if (options_.output == BatchOutput::Csv) {
            for (const auto& figure : reports::quote_figure_names) {
                if (figure.in_csv) {
                    text += ',';
                    text += figure.name;
                }
            }
            text += ',';
            text += problem_column;
        }
        text += text::csv_line_end;
        return true;
    }

    // Each passed-through column once, so a misspelt field is seen; a few lines for thousands.
    void name_passed_through(const text::csv::CsvRow& header) {
        if (options_.quiet) {
            return;
        }
        const auto& columns = map_.passed_through;
        const std::size_t shown = std::min(columns.size(), max_passed_through_shown);
        for (std::size_t i = 0; i < shown; ++i) {
            diagnostics_.report(source_name_, header.line(),
                                "column " + quoted_text(header[columns[i]]) +
                                    " is not an input field; passed through");
        }
        if (columns.size() > shown) {
            diagnostics_.report(
                source_name_, header.line(),
                "and " + std::to_string(columns.size() - shown) + " more columns passed through");
        }
    }

    void quote(const text::csv::CsvRow& row) {
        if (row.error() != text::csv::RowError::None) {
            bad(row, text::csv::describe(row.error()), text::csv::describe_in_chinese(row.error()));
            return;
        }
        if (row.size() != columns_) {
            bad(row,
                "row has " + std::to_string(row.size()) + (row.size() == 1 ? " cell" : " cells") +
                    ", the header has " + std::to_string(columns_),
                "本行有 " + std::to_string(row.size()) + " 个单元格，表头有 " +
                    std::to_string(columns_) + " 个");
            return;
        }
        const engine::quote::QuotedModel* model = model_named(row[map_.preset]);
        if (model == nullptr) {
            bad(row, models_.unknown_message(row[map_.preset]),
                models_.unknown_in_chinese(row[map_.preset]));
            return;
        }
        // Every input column is written on every row, so no text carries over from the last row.
        for (std::size_t i = 0; i < map_.inputs.size(); ++i) {
            if (map_.inputs[i]) {
                fields_.write(engine::input_fields[i], row[*map_.inputs[i]]);
            }
        }
        engine::QuotationProcedure(model->panel).run(fields_);
        const std::vector<std::string>& notes =
            warnings_.check_row(row.line(), map_, model->panel, fields_);

        std::string& text = out_.text();
        if (options_.output == BatchOutput::JsonLines) {
            pass_columns(row);
            reports::append_json_line(text, row.line(), json_columns_, *model, fields_, notes);
            return;
        }
        append_cells(text, row);
        text += ',';
        csv::append_result_texts(text, fields_);
        if (options_.output == BatchOutput::Csv) {
            append_csv_figures(text, *model, fields_);
            append_problem_cell(text, notes);
        }
        text += text::csv_line_end;
    }

    // Reports a row that cannot be quoted, in English on standard error. It keeps its place in
    // the output, with the input cells it has, empty results and the reason in Chinese;
    // --classic leaves it out, as it always did.
    void bad(const text::csv::CsvRow& row, std::string_view message, std::string_view problem) {
        report(row, message);
        std::string& text = out_.text();
        switch (options_.output) {
            case BatchOutput::ClassicCsv:
                return;
            case BatchOutput::JsonLines:
                pass_columns(row);
                reports::append_json_problem_line(text, row.line(), json_columns_, problem);
                return;
            case BatchOutput::Csv:
                break;
        }
        // As many cells as the header has, so the columns stay in line.
        for (std::size_t i = 0; i < columns_; ++i) {
            if (i > 0) {
                text += ',';
            }
            if (i < row.size()) {
                text::append_csv_user_text(text, row[i]);
            }
        }
        text.append(engine::result_fields.size() + csv_figure_count, ',');
        text += ',';
        text::append_csv_cell(text, problem);
        text += text::csv_line_end;
    }

    // models_.find, remembered by the name as written: a sheet names a few models many times
    // over.
    const engine::quote::QuotedModel* model_named(std::string_view name) {
        for (const auto& [known, model] : models_seen_) {
            if (known == name) {
                return model;
            }
        }
        const engine::quote::QuotedModel* model = models_.find(name);
        if (model != nullptr && models_seen_.size() < max_model_names_remembered) {
            models_seen_.emplace_back(name, model);
        }
        return model;
    }

    // The passed-through columns' texts; empty where the row has no such cell.
    void pass_columns(const text::csv::CsvRow& row) {
        for (std::size_t i = 0; i < json_columns_.size(); ++i) {
            const std::size_t column = map_.passed_through[i];
            json_columns_[i] = {json_keys_[i], column < row.size() ? row[column] : ""};
        }
    }

    void report(const text::csv::CsvRow& row, std::string_view message) {
        diagnostics_.report(source_name_, row.line(), message);
        status_ = ExitStatus::Failure;
    }

    text::csv::CsvReader reader_;
    std::string_view source_name_;
    io::OutputBuffer& out_;
    Diagnostics& diagnostics_;
    BatchOptions options_;
    FieldWarnings warnings_;
    ColumnMap map_;
    std::vector<std::string> json_keys_;  // for each passed-through column
    std::vector<std::pair<std::string_view, std::string_view>> json_columns_;  // reused per row
    std::size_t columns_ = 0;
    engine::FieldTexts fields_;  // reused from row to row: no allocation once warm
    ExitStatus status_ = ExitStatus::Ok;
    bool gb18030_named_ = false;
    ModelCatalogue models_;
    std::vector<std::pair<std::string, const engine::quote::QuotedModel*>> models_seen_;
};

}  // namespace

ExitStatus run_batch(io::ByteSource& source, std::string_view source_name, io::OutputBuffer& out,
                     Diagnostics& diagnostics, const BatchOptions& options) {
    try {
        return Batch(source, source_name, out, diagnostics, options).run();
    } catch (const io::InputError& error) {
        diagnostics.report(source_name, error.what());
        return ExitStatus::Failure;
    }
}

}  // namespace pixtallo::app::quote::batch
