#pragma once
// The worked example's inputs as typed: 5.2 m by 2.1 m with the usual unit prices, the request the
// quotation and quote tests start from, and its quote.

#include <map>
#include <string>

#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/product.hpp"
#include "engine/quotation.hpp"
#include "engine/quote/quote.hpp"

namespace pixtallo::engine::test {

using Texts = std::map<Field, std::string>;

inline const Texts worked_example_inputs = {
    {Field::Width, "5.2"},   {Field::Height, "2.1"},     {Field::Card, "1500"},
    {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
    {Field::Other, "500"},   {Field::Price, "2800"},
};

// The worked example's quote, as the window makes it after a click on 按钮1.
inline quote::Quote worked_example_quote() {
    FieldTexts fields;
    for (const auto& [field, text] : worked_example_inputs) {
        fields.write(field, text);
    }
    const PresetEntry& preset = *find_preset("按钮1");
    QuotationProcedure(preset.preset).run(fields);
    return std::get<quote::Quote>(quote::make_quote(preset, fields));
}

// The side screen of the worked job: 2 m by 1 m of the user's own P2.5 modules (320 x 160 mm,
// 40 mm allowance, 8 per supply, 30 W) at 5200 per square metre.
inline const Texts side_screen_inputs = {
    {Field::Width, "2"},         {Field::Height, "1"},    {Field::Card, "800"},
    {Field::ModulePrice, "160"}, {Field::PsuPrice, "75"}, {Field::FramePrice, "30"},
    {Field::Other, "0"},         {Field::Price, "5200"},
};

inline Product side_screen_product() {
    return {"P2.5 室内全彩", ProductKind::Module, "320", "160", "128", "64", "40", "8", "30", ""};
}

// The quote of `model` for `inputs`, as the window makes it after choosing the model.
inline quote::Quote quote_of(const quote::QuotedModel& model, const Texts& inputs) {
    FieldTexts fields;
    for (const auto& [field, text] : inputs) {
        fields.write(field, text);
    }
    QuotationProcedure(model.panel).run(fields);
    return std::get<quote::Quote>(quote::make_quote(model, fields));
}

inline quote::Quote side_screen_quote() {
    return quote_of(*quote::product_model(side_screen_product()), side_screen_inputs);
}

}  // namespace pixtallo::engine::test
