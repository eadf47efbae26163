#pragma once
// Warnings for batch cells that the quote reads otherwise than they are written: text after the
// number, a size whose module count the quote cannot hold, a size that looks like millimetres. Each
// goes to standard error, and in Chinese to the row's own output (its 问题 cell, its "warnings").
// They never change the results or the exit status.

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
    // counts in, and otherwise for a 长 or 高 above 1000 m. Returns the row's warnings in Chinese
    // ("报价 '1,850' 读作 1"), every one, valid until the next call. Allocates only to warn.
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
    // Notes the warning for the row, and names it on standard error unless quiet or too many.
    void warn(std::size_t line, std::size_t input, std::size_t column, std::string_view message,
              std::string note);
    void check_size(std::size_t line, std::size_t input, std::size_t column, double size,
                    double module_size);

    Diagnostics& diagnostics_;
    std::string_view source_name_;
    bool quiet_;
    std::array<std::size_t, inputs> warnings_{};  // by position in engine::input_fields
    std::array<std::size_t, inputs> columns_{};   // 0-based column each input was last seen in
    std::vector<std::string> notes_;              // the current row's, in Chinese
};

}  // namespace pixtallo::app::quote::batch
