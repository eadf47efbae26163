#include "app/quote/batch/field_warnings.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/quote/quoted_text.hpp"
#include "engine/convert.hpp"
#include "engine/decimal.hpp"
#include "engine/quote/hand_over_checks.hpp"

namespace pixtallo::app::quote::batch {
namespace {

// engine::truncate_to_integer keeps a count only while its whole part fits 32 bits, that is for
// quotients strictly between these two (both exact doubles). Near them no double lies close
// enough below a whole number for its rounding up to move the count across.
constexpr double first_count_below = -2147483649.0;  // INT32_MIN - 1
constexpr double first_count_above = 2147483648.0;   // INT32_MAX + 1
// Beyond this the count is not wrapped but 0, as for an infinity.
constexpr double count_zero_from = 0x1p63;

std::string column_label(std::size_t column, engine::Field field) {
    std::string label = "column ";
    label += std::to_string(column + 1);
    label += " (";
    label += engine::field_name(field);
    label += "): ";
    return label;
}

// Digits with at most one point and no sign: read whole, as written.
bool is_plain_number(std::string_view text) noexcept {
    const std::optional<engine::Decimal> d = engine::read_decimal(text, {});
    return d && !d->negative;
}

// The digits before the point of a plain number; three at most is below 1000 m, and far fewer
// modules than a count can hold, whatever the preset.
std::size_t whole_digits(std::string_view plain) noexcept {
    return std::min(plain.find('.'), plain.size());
}

}  // namespace

FieldWarnings::FieldWarnings(Diagnostics& diagnostics, std::string_view source_name,
                             bool quiet) noexcept
    : diagnostics_(diagnostics), source_name_(source_name), quiet_(quiet) {}

const std::vector<std::string>& FieldWarnings::check_row(std::size_t line, const ColumnMap& map,
                                                         const engine::PanelPreset& preset,
                                                         const engine::FieldTexts& fields) {
    namespace eq = engine::quote;
    notes_.clear();
    // In the order of engine::input_fields, as the field loop below walks them.
    const std::vector<eq::HandOverProblem> problems = eq::hand_over_problems(fields);
    auto problem = problems.begin();
    for (std::size_t i = 0; i < inputs; ++i) {
        const engine::Field field = engine::input_fields[i];
        // A field without a column is left out on purpose, and empty on every row: no note.
        const std::optional<std::size_t> column = map.inputs[i];
        bool millimetres = false;
        for (; problem != problems.end() && problem->field == field; ++problem) {
            if (!column) {
                continue;
            }
            notes_.push_back(eq::problem_in_chinese(*problem));
            millimetres = millimetres || problem->check == eq::HandOverCheck::LikelyMillimetres;
            if (problem->check == eq::HandOverCheck::NotReadWhole) {
                report(line, i, *column, quoted_text(problem->text) + " read as " + problem->read);
            }
        }
        if (column && field == engine::Field::Width) {
            check_size(line, i, *column, fields.text(field), preset.module_width, millimetres);
        } else if (column && field == engine::Field::Height) {
            check_size(line, i, *column, fields.text(field), preset.module_height, millimetres);
        }
    }
    return notes_;
}

void FieldWarnings::check_size(std::size_t line, std::size_t input, std::size_t column,
                               std::string_view text, double module_size, bool millimetres) {
    if (is_plain_number(text) && whole_digits(text) <= 3) {
        return;  // below 1000 m: the common case, and no count can leave its range
    }
    // The same quotient the procedure truncates to a count.
    const double size = engine::text_to_number(text);
    const double modules = size / module_size;
    const std::string metres = engine::number_to_text(size);
    if (modules > first_count_below && modules < first_count_above) {
        if (millimetres) {
            report(line, input, column, metres + " m is probably millimetres typed as metres");
        }
        return;
    }
    // Beyond what the quote counts the millimetres are beside the point on standard error; the
    // row's own notes keep both.
    const bool across = engine::input_fields[input] == engine::Field::Width;
    // An infinity fails this test as 2^63 and beyond do: the engine counts 0 for all of them.
    const bool wraps = std::fabs(std::trunc(modules)) < count_zero_from;
    report(line, input, column,
           metres + " m gives more modules " + (across ? "across" : "down") +
               " than the quote can count; " +
               (wraps ? "its figures wrap" : "the count falls to 0"));
    notes_.push_back(
        std::string(engine::field_name(engine::input_fields[input])) + " " + metres +
        (across ? " 米：横向单元板数超出可计范围，" : " 米：纵向单元板数超出可计范围，") +
        (wraps ? "数字回绕" : "块数记为 0"));
}

void FieldWarnings::finish() {
    for (std::size_t i = 0; i < inputs; ++i) {
        if (!quiet_ && warnings_[i] > max_shown_per_column) {
            const std::size_t unsaid = warnings_[i] - max_shown_per_column;
            diagnostics_.report(
                source_name_,
                column_label(columns_[i], engine::input_fields[i]) + std::to_string(unsaid) +
                    (unsaid == 1 ? " more warning not shown" : " more warnings not shown"));
        }
        warnings_[i] = 0;
    }
}

bool FieldWarnings::count(std::size_t input, std::size_t column) noexcept {
    columns_[input] = column;
    return ++warnings_[input] <= max_shown_per_column;
}

void FieldWarnings::report(std::size_t line, std::size_t input, std::size_t column,
                           std::string_view message) {
    if (!quiet_ && count(input, column)) {
        diagnostics_.report(
            source_name_, line,
            column_label(columns_[input], engine::input_fields[input]) + std::string(message));
    }
}

}  // namespace pixtallo::app::quote::batch
