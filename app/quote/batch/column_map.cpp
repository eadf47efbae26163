#include "app/quote/batch/column_map.hpp"

#include <algorithm>
#include <iterator>

#include "app/quote/input_names.hpp"
#include "app/quote/quoted_text.hpp"

namespace pixtallo::app::quote::batch {
namespace {

// "preset", and the names office sheets give the model column.
constexpr std::string_view preset_columns[] = {"preset", "型号", "规格"};

// What a header cell adds around a name without meaning it: blanks (ASCII, the ideographic space
// a Chinese input method types) and a byte-order mark (a file pasted after another).
constexpr std::string_view ignored_around_names[] = {" ", "\t", "\u3000", "\uFEFF"};

std::string_view header_name(std::string_view cell) noexcept {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view piece : ignored_around_names) {
            if (cell.starts_with(piece)) {
                cell.remove_prefix(piece.size());
                trimmed = true;
            }
            if (cell.ends_with(piece)) {
                cell.remove_suffix(piece.size());
                trimmed = true;
            }
        }
    }
    return cell;
}

bool names_the_preset(std::string_view name) noexcept {
    return std::ranges::find(preset_columns, name) != std::end(preset_columns);
}

// `what` says what the column stands for, in case the two columns name it differently.
std::string duplicate(std::string_view name, std::string_view what, std::size_t first) {
    return "duplicate column " + quoted_text(name) + " (" + std::string(what) +
           ", already column " + std::to_string(first + 1) + ")";
}

}  // namespace

HeaderCheck map_columns(const std::vector<std::string_view>& header) {
    HeaderCheck check;
    std::optional<std::size_t> preset;
    for (std::size_t column = 0; column < header.size(); ++column) {
        const std::string_view name = header_name(header[column]);
        if (names_the_preset(name)) {
            if (preset) {
                check.problems.push_back(duplicate(name, "the preset", *preset));
            } else {
                preset = column;
            }
        } else if (const auto input = input_by_any_name(name)) {
            auto& slot = check.map.inputs[*input];
            if (slot) {
                const std::string_view field = engine::field_name(input_names[*input].field);
                check.problems.push_back(duplicate(name, "field " + std::string(field), *slot));
            } else {
                slot = column;
            }
        } else {
            check.map.passed_through.push_back(column);
        }
    }
    if (preset) {
        check.map.preset = *preset;
    } else {
        check.problems.emplace_back("no 'preset', '型号' or '规格' column");
    }
    return check;
}

}  // namespace pixtallo::app::quote::batch
