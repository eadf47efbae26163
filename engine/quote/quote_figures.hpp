#pragma once
// A quote's figures as numbers, with every check that decides whether there is a quote, and none
// of its texts: what make_quote builds on, and all a batch needs for its columns.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/quote/money.hpp"
#include "engine/quote/quoted_model.hpp"
#include "engine/wide.hpp"

namespace pixtallo::engine::quote {

// Watts one module draws at most: 5 V x 5 A, as the window's usage notes say.
inline constexpr std::int64_t watts_per_module = 25;
// Modules one power supply feeds.
inline constexpr std::int64_t modules_per_supply = 8;

inline constexpr std::size_t costing_line_count = 6;

struct QuoteFigures {
    std::int32_t modules_across;  // 板长, at least 1
    std::int32_t modules_down;    // 板高, at least 1
    std::int64_t modules;         // across x down
    std::int64_t pixels_across;   // modules across x the module's pixels across
    std::int64_t pixels_down;
    std::int64_t supplies_to_order;  // units / 每电源带, rounded up
    // Units x the model's watts per unit, in ten-thousandths of a watt; none when not known.
    std::optional<Wide> max_power;
    Fen total;   // 总价 rounded at the fen
    Fen cost;    // 成本 rounded at the fen
    Fen margin;  // total - cost, exact
    // 单元板, 电源, 控制卡, 边框（长）, 边框（高）, 其它费用: quantity x unit price as read, each
    // rounded at the fen; the largest carries the fen between their sum and cost, so they add up.
    std::array<Fen, costing_line_count> costing;
};

// Why there is no quote, e.g. "不足一块单元板".
struct NoQuote {
    std::string reason;
};

// The figures of `model` from the fields as they are after its procedure has run. NoQuote when a
// unit count is below 1 ("不足一块单元板"), when a money figure (总价, 成本 or a costing line) is
// not a finite amount below 10^12 yuan ("金额超出范围"), or when the model has no known pixels or
// its 功率 or 每电源带 is not a plain decimal as product_problems allows (only a hand-made model
// can).
std::variant<QuoteFigures, NoQuote> quote_figures(const QuotedModel& model,
                                                  const FieldTexts& fields);
// The same for preset_model(preset).
std::variant<QuoteFigures, NoQuote> quote_figures(const PresetEntry& preset,
                                                  const FieldTexts& fields);

// "P10 4090边框" -> "P10"; "P12.5 4590 边框" -> "P12.5".
std::string_view module_type_of(std::string_view caption) noexcept;
// "P10 4090边框" -> "4090".
std::string_view frame_profile_of(std::string_view caption) noexcept;

// A number field's text (a price, a size) as the procedure read it: leniently, then in the
// field's own number form.
std::string number_as_read(std::string_view text);

// Appends a max_power in watts, exact: "5200", "1080.5".
void append_max_power_watts(std::string& out, Wide max_power);
// The same in kW, exact: "5.2", "0.025".
std::string max_power_kilowatts_text(Wide max_power);
// Appends margin / total in per cent with one decimal, half away from zero: "23.2%"; "—" at a
// zero total.
void append_margin_rate(std::string& out, Fen margin, Fen total);

}  // namespace pixtallo::engine::quote
