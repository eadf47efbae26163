#pragma once
// A customer quote: the figures of one preset's or product's run, made from the nineteen field
// texts as the window shows them after the procedure has written its results. Everything a sheet,
// the clipboard text or the command line prints comes from here. A plain value: build one by hand
// in tests.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/product.hpp"
#include "engine/quote/module_pixels.hpp"
#include "engine/quote/money.hpp"
#include "engine/quote/quote_figures.hpp"
#include "engine/quote/quoted_model.hpp"

namespace pixtallo::engine::quote {

// One part of the cost, in the order the procedure forms them.
struct CostingLine {
    // "单元板" (or "箱体"), "电源", "控制卡", "边框（长）", "边框（高）", "其它费用"
    std::string_view item;
    std::string quantity;    // as shown: "208", "24.375", "1", "2 × 5.12"
    std::string_view unit;   // "块", "个", "套", "米", "米", "项"
    std::string unit_price;  // the price as the procedure read it, in number_to_text's form
    Fen amount;              // quantity x unit price, rounded at the fen (see make_quote)
};

struct Quote {
    const PresetEntry* preset;         // nullptr for a product
    std::string model;                 // 型号: the preset's caption or the product's 名称
    std::string module_type;           // a preset's, from the caption: "P10", "5.0", "P12.5"
    std::string frame_profile;         // a preset's, from the caption, without 边框: "4090"
    std::string_view unit = "单元板";  // or "箱体"
    std::string unit_width_mm;         // one unit's size: "320", "160"
    std::string unit_height_mm;
    ModulePixels unit_pixels;  // one unit's pixels

    // 长 and 高, the size asked for in metres, as the procedure read them: "5.2", "2.1".
    std::string requested_width;
    std::string requested_height;

    std::int32_t modules_across;  // 板长, at least 1
    std::int32_t modules_down;    // 板高, at least 1
    std::int64_t modules;         // across x down

    // The outer size and area as the result fields show them (metres, square metres).
    std::string screen_width;
    std::string screen_height;
    std::string screen_area;

    std::int64_t pixels_across;  // modules across x the module's pixels across
    std::int64_t pixels_down;

    // Units x watts per unit (25 for a preset), exact: "5200", "1080.5"; empty when the
    // product has no 功率.
    std::string max_power_watts;
    std::string max_power_kilowatts;  // the same in kW, exact: "5.2", "0.025"; empty alike
    std::string supplies;             // 电源块数 as shown: "26", "2437.5"
    std::int64_t supplies_to_order;   // units / 每电源带 (8 for a preset), rounded up

    std::string price_per_square_metre;  // 报价 as the procedure read it
    Fen total;                           // 总价 rounded at the fen
    Fen cost;                            // 成本 rounded at the fen
    Fen margin;                          // total - cost, exact
    std::string margin_rate;             // margin / total in %, one decimal: "23.2%"; "—" at 0
    std::string total_in_capitals;       // capital_numerals(total)

    std::array<CostingLine, costing_line_count> costing;  // amounts add up to cost

    // What makes the quote again: the eight input texts as typed, in the order of input_fields,
    // and the product quoted (none for a preset).
    std::array<std::string, input_fields.size()> inputs;
    std::optional<Product> product;
};

// The quote of `model` from the fields as they are after its procedure has run: quote_figures
// with the texts a sheet shows. NoQuote as quote_figures gives it.
std::variant<Quote, NoQuote> make_quote(const QuotedModel& model, const Fields& fields);
// The same for preset_model(preset).
std::variant<Quote, NoQuote> make_quote(const PresetEntry& preset, const Fields& fields);

}  // namespace pixtallo::engine::quote
