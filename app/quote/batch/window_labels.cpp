#include "app/quote/batch/window_labels.hpp"

#include <array>
#include <span>

#include "engine/fields.hpp"

namespace pixtallo::app::quote::batch {
namespace {

struct WindowLabel {
    std::string_view prefix;   // the group's letter, which a header may leave off
    std::string_view caption;  // what the header must hold
    std::string_view unit;     // in brackets after the caption, which a header may leave off
};

// In the order of engine::input_fields; the window's own captions, colons taken off.
constexpr std::array<WindowLabel, engine::input_fields.size()> window_labels = {{
    {"", "屏长", "米"},
    {"", "屏高", "米"},
    {"", "控制卡单价", ""},
    {"", "单元板单价", ""},
    {"", "电源单价", ""},
    {"", "边框单价", ""},
    {"C、", "其它成本费用", "元"},
    {"D、", "整屏给客户报价", ""},
}};

constexpr std::string_view colons[] = {":", "："};
constexpr std::string_view opening_brackets[] = {"(", "（"};
constexpr std::string_view closing_brackets[] = {")", "）"};

// `text` without one of `pieces` at its end, if it ends with one.
std::string_view without_suffix(std::string_view text,
                                std::span<const std::string_view> pieces) noexcept {
    for (const std::string_view piece : pieces) {
        if (text.ends_with(piece)) {
            return text.substr(0, text.size() - piece.size());
        }
    }
    return text;
}

// `name` without "(unit)" at its end, in either kind of bracket; as it is without one.
std::string_view without_unit(std::string_view name, std::string_view unit) noexcept {
    const std::string_view closed = without_suffix(name, closing_brackets);
    if (unit.empty() || closed.size() == name.size() || !closed.ends_with(unit)) {
        return name;
    }
    const std::string_view before_unit = closed.substr(0, closed.size() - unit.size());
    const std::string_view opened = without_suffix(before_unit, opening_brackets);
    return opened.size() == before_unit.size() ? name : opened;
}

bool is_label(std::string_view name, const WindowLabel& label) noexcept {
    if (!label.prefix.empty() && name.starts_with(label.prefix)) {
        name.remove_prefix(label.prefix.size());
    }
    return without_unit(name, label.unit) == label.caption;
}

}  // namespace

std::optional<std::size_t> input_by_window_label(std::string_view name) noexcept {
    name = without_suffix(name, colons);
    for (std::size_t i = 0; i < window_labels.size(); ++i) {
        if (is_label(name, window_labels[i])) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace pixtallo::app::quote::batch
