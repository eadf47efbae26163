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

namespace pixtallo::test {

using Texts = std::map<engine::Field, std::string>;

inline const Texts worked_example_inputs = {
    {engine::Field::Width, "5.2"},      {engine::Field::Height, "2.1"},
    {engine::Field::Card, "1500"},      {engine::Field::PsuPrice, "75"},
    {engine::Field::ModulePrice, "95"}, {engine::Field::FramePrice, "30"},
    {engine::Field::Other, "500"},      {engine::Field::Price, "2800"},
};

// The worked example's quote, as the window makes it after a click on 按钮1.
inline engine::quote::Quote worked_example_quote() {
    engine::FieldTexts fields;
    for (const auto& [field, text] : worked_example_inputs) {
        fields.write(field, text);
    }
    const engine::PresetEntry& preset = *engine::find_preset("按钮1");
    engine::QuotationProcedure(preset.preset).run(fields);
    return std::get<engine::quote::Quote>(engine::quote::make_quote(preset, fields));
}

// The side screen of the worked job: 2 m by 1 m of the user's own P2.5 modules (320 x 160 mm,
// 40 mm allowance, 8 per supply, 30 W) at 5200 per square metre.
inline const Texts side_screen_inputs = {
    {engine::Field::Width, "2"},     {engine::Field::Height, "1"},
    {engine::Field::Card, "800"},    {engine::Field::ModulePrice, "160"},
    {engine::Field::PsuPrice, "75"}, {engine::Field::FramePrice, "30"},
    {engine::Field::Other, "0"},     {engine::Field::Price, "5200"},
};

inline engine::Product side_screen_product() {
    return {"P2.5 室内全彩",
            engine::ProductKind::Module,
            "320",
            "160",
            "128",
            "64",
            "40",
            "8",
            "30",
            ""};
}

// The quote of `model` for `inputs`, as the window makes it after choosing the model.
inline engine::quote::Quote quote_of(const engine::quote::QuotedModel& model, const Texts& inputs) {
    engine::FieldTexts fields;
    for (const auto& [field, text] : inputs) {
        fields.write(field, text);
    }
    engine::QuotationProcedure(model.panel).run(fields);
    return std::get<engine::quote::Quote>(engine::quote::make_quote(model, fields));
}

inline engine::quote::Quote side_screen_quote() {
    return quote_of(*engine::quote::product_model(side_screen_product()), side_screen_inputs);
}

}  // namespace pixtallo::test
