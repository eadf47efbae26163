#pragma once
// Which batch column holds the preset and which holds each input field, from the header row.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.hpp"

namespace pixtallo::app::quote::batch {

struct ColumnMap {
    std::size_t preset = 0;
    // By position in engine::input_fields; an input without a column stays empty.
    std::array<std::optional<std::size_t>, engine::input_fields.size()> inputs{};
    // Columns that name no input field (客户, 备注, a misspelt field, ...), in header order. They
    // go to the output unchanged.
    std::vector<std::size_t> passed_through;
};

struct HeaderCheck {
    ColumnMap map;
    // Why the header cannot be used, one message per problem; empty when it can.
    std::vector<std::string> problems;
};

// One column names the preset: `preset`, 型号 or 规格; the input fields are named by field name,
// ASCII name or the window's caption (input_by_window_label), each at most once, and 长 and 高
// must be there; any other name is passed through. Names are matched exactly, case and all, once
// blanks (ASCII and ideographic) and byte-order marks around them are dropped.
HeaderCheck map_columns(const std::vector<std::string_view>& header);

}  // namespace pixtallo::app::quote::batch
