#pragma once
// The worked example's inputs as typed: 5.2 m by 2.1 m with the usual unit prices, the request the
// quotation and quote tests start from, and its quote.

#include <map>
#include <string>

#include "engine/fields.hpp"
#include "engine/presets.hpp"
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

}  // namespace pixtallo::engine::test
