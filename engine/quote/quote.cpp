#include "engine/quote/quote.hpp"

#include <utility>

#include "engine/quote/capital_numerals.hpp"

namespace pixtallo::engine::quote {

std::variant<Quote, NoQuote> make_quote(const PresetEntry& preset, const Fields& fields) {
    return make_quote(preset_model(preset), fields);
}

std::variant<Quote, NoQuote> make_quote(const QuotedModel& model, const Fields& fields) {
    FieldTexts texts;
    for (std::size_t i = 0; i < field_count; ++i) {
        const auto field = static_cast<Field>(i);
        texts.write(field, fields.read(field));
    }
    std::variant<QuoteFigures, NoQuote> made = quote_figures(model, texts);
    if (auto* none = std::get_if<NoQuote>(&made)) {
        return std::move(*none);
    }
    const QuoteFigures& figures = std::get<QuoteFigures>(made);

    Quote quote{};
    quote.preset = model.preset;
    quote.model = model.name;
    if (model.preset != nullptr) {
        quote.module_type = module_type_of(model.preset->caption);
        quote.frame_profile = frame_profile_of(model.preset->caption);
    }
    quote.unit = model.unit;
    quote.unit_width_mm = model.unit_width_mm;
    quote.unit_height_mm = model.unit_height_mm;
    quote.unit_pixels = *model.pixels;  // quote_figures made sure of them
    quote.requested_width = number_as_read(texts.text(Field::Width));
    quote.requested_height = number_as_read(texts.text(Field::Height));
    quote.modules_across = figures.modules_across;
    quote.modules_down = figures.modules_down;
    quote.modules = figures.modules;
    quote.screen_width = texts.text(Field::ScreenWidth);
    quote.screen_height = texts.text(Field::ScreenHeight);
    quote.screen_area = texts.text(Field::ScreenArea);
    quote.pixels_across = figures.pixels_across;
    quote.pixels_down = figures.pixels_down;
    if (figures.max_power) {
        append_max_power_watts(quote.max_power_watts, *figures.max_power);
        quote.max_power_kilowatts = max_power_kilowatts_text(*figures.max_power);
    }
    quote.supplies = texts.text(Field::PowerSupplies);
    quote.supplies_to_order = figures.supplies_to_order;
    quote.price_per_square_metre = number_as_read(texts.text(Field::Price));
    quote.total = figures.total;
    quote.cost = figures.cost;
    quote.margin = figures.margin;
    append_margin_rate(quote.margin_rate, figures.margin, figures.total);
    quote.total_in_capitals = capital_numerals(figures.total);
    for (std::size_t i = 0; i < input_fields.size(); ++i) {
        quote.inputs[i] = fields.read(input_fields[i]);
    }
    quote.product = model.product;

    const std::string frame_price = number_as_read(texts.text(Field::FramePrice));
    quote.costing = {{
        {model.unit, texts.text(Field::Modules), "块",
         number_as_read(texts.text(Field::ModulePrice)), figures.costing[0]},
        {"电源", texts.text(Field::PowerSupplies), "个",
         number_as_read(texts.text(Field::PsuPrice)), figures.costing[1]},
        {"控制卡", "1", "套", number_as_read(texts.text(Field::Card)), figures.costing[2]},
        {"边框（长）", "2 × " + texts.text(Field::FrameWidth), "米", frame_price,
         figures.costing[3]},
        {"边框（高）", "2 × " + texts.text(Field::FrameHeight), "米", frame_price,
         figures.costing[4]},
        {"其它费用", "1", "项", number_as_read(texts.text(Field::Other)), figures.costing[5]},
    }};
    return quote;
}

}  // namespace pixtallo::engine::quote
