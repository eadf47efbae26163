#pragma once
// What a batch row's output says about it (its 问题 cell, its "warnings"): the engine's hand-over
// checks in their Chinese words for the fields the file has columns for, and a size whose module
// count the quote cannot hold. Standard
// error names, with line and column, the cells the quote reads otherwise than they are written,
// the sizes that look like millimetres and those whose count the quote cannot hold. None of them
// changes the results or the exit status.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/quote/batch/column_map.hpp"
#include "app/quote/diagnostics.hpp"
#include "engine/fields.hpp"
#include "engine/presets.hpp"

namespace pixtallo::app::quote::batch {

class FieldWarnings {
  public:
    // Lines shown per column; the rest are only counted.
    static constexpr std::size_t max_shown_per_column = 20;

    // Messages name the input `source_name`, which must outlive this object. With `quiet` nothing
    // is written to standard error; the rows' notes are the same.
    FieldWarnings(Diagnostics& diagnostics, std::string_view source_name, bool quiet) noexcept;

    // For one row whose input cells were written into `fields` and quoted with `preset`: warns, as
    // "column N (name): ...", for each mapped input cell that engine::is_read_whole rejects, for
    // a 长 or 高 whose module count (size / module size) lies outside the 32-bit range the quote
    // counts in, and otherwise for a 长 or 高 above 1000 m. Returns the row's notes in Chinese
    // (engine::quote::problem_in_chinese, "报价 '1,850' 读作 1", then a count out of range) for
    // the mapped fields, every one, valid until the next call. Allocates only for a problem.
    const std::vector<std::string>& check_row(std::size_t line, const ColumnMap& map,
                                              const engine::PanelPreset& preset,
                                              const engine::FieldTexts& fields);

    // After the last row: one line for each column with warnings beyond those shown, giving how
    // many were left unsaid; in the order of engine::input_fields. The counts start again at 0.
    void finish();

  private:
    static constexpr std::size_t inputs = engine::input_fields.size();

    // Counts a warning on input `input`; whether it is still to be shown.
    bool count(std::size_t input, std::size_t column) noexcept;
    // Names the warning on standard error unless quiet or too many for its column.
    void report(std::size_t line, std::size_t input, std::size_t column, std::string_view message);
    // A mapped 长 or 高 as written, against the module's size in its direction; `millimetres` when
    // the hand-over checks found it above 1000 m.
    void check_size(std::size_t line, std::size_t input, std::size_t column, std::string_view text,
                    double module_size, bool millimetres);

    Diagnostics& diagnostics_;
    std::string_view source_name_;
    bool quiet_;
    std::array<std::size_t, inputs> warnings_{};  // by position in engine::input_fields
    std::array<std::size_t, inputs> columns_{};   // 0-based column each input was last seen in
    std::vector<std::string> notes_;              // the current row's, in Chinese
};

}  // namespace pixtallo::app::quote::batch
