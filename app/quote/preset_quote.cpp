/*
 * Quotes one model by writing the input texts into a fresh FieldTexts in engine::input_fields
 * order, then running the quotation procedure for the model's panel over them, which writes the
 * results into the same fields.
 */
#include "app/quote/preset_quote.hpp"

#include "engine/quotation.hpp"

namespace pixtallo::app::quote {

PresetQuote quote_model(const engine::quote::QuotedModel& model, const InputTexts& inputs) {
    PresetQuote quote{model, {}};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Empty texts are written too, so a field not given is present but blank.
        quote.fields.write(engine::input_fields[i], inputs[i]);
    }
    engine::QuotationProcedure(model.panel).run(quote.fields);
    return quote;
}

PresetQuote quote_preset(const engine::PresetEntry& preset, const InputTexts& inputs) {
    return quote_model(engine::quote::preset_model(preset), inputs);
}

std::string_view model_key(const engine::quote::QuotedModel& model) {
    // A product model has no preset and is named by its name.
    return model.preset != nullptr ? model.preset->key : std::string_view(model.name);
}

std::vector<PresetQuote> quote_all_presets(const InputTexts& inputs) {
    std::vector<PresetQuote> quotes;
    // Follows the window's grid order, not preset_table's order.
    for (const engine::PresetEntry* preset : engine::presets_in_grid_order()) {
        quotes.push_back(quote_preset(*preset, inputs));
    }
    return quotes;
}

}  // namespace pixtallo::app::quote
