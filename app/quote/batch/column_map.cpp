#include "app/quote/batch/column_map.hpp"

#include <algorithm>
#include <iterator>

#include "app/quote/batch/window_labels.hpp"
#include "app/quote/input_names.hpp"
#include "app/quote/quoted_text.hpp"

namespace pixtallo::app::quote::batch {
namespace {

// "preset", and the names office sheets give the model column.
constexpr std::string_view preset_columns[] = {"preset", "型号", "规格"};

// 长 and 高, by position in engine::input_fields: a quote needs both.
constexpr std::size_t size_inputs[] = {0, 1};
static_assert(engine::input_fields[size_inputs[0]] == engine::Field::Width &&
              engine::input_fields[size_inputs[1]] == engine::Field::Height);

// Header names listed in a message; a header of thousands of columns gets a count for the rest.
constexpr std::size_t max_names_listed = 20;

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

// By field name, ASCII name or the window's caption.
std::optional<std::size_t> input_named(std::string_view name) noexcept {
    if (const auto input = input_by_any_name(name)) {
        return input;
    }
    return input_by_window_label(name);
}

// Without a size there is no quote: every row would come out as nothing, so the file is refused.
std::string no_size_column(std::size_t input, const std::vector<std::string_view>& header) {
    std::string message = "no column for " +
                          std::string(engine::field_name(input_names[input].field)) + " (" +
                          std::string(input_names[input].ascii) + "); the header has ";
    const std::size_t listed = std::min(header.size(), max_names_listed);
    for (std::size_t i = 0; i < listed; ++i) {
        message += i == 0 ? "" : ", ";
        message += quoted_text(header[i]);
    }
    if (header.size() > listed) {
        message += " and " + std::to_string(header.size() - listed) + " more";
    }
    return message;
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
        } else if (const auto input = input_named(name)) {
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
    for (const std::size_t input : size_inputs) {
        if (!check.map.inputs[input]) {
            check.problems.push_back(no_size_column(input, header));
        }
    }
    return check;
}

}  // namespace pixtallo::app::quote::batch
