#pragma once
// A request quoted with one preset or product: the input texts as given and the results the
// engine wrote.

#include <array>
#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/quote/quoted_model.hpp"

namespace pixtallo::app::quote {

// Input texts by position in engine::input_fields; a field not given is empty.
using InputTexts = std::array<std::string, engine::input_fields.size()>;

struct PresetQuote {
    engine::quote::QuotedModel model;
    engine::FieldTexts fields;  // inputs and results
};

PresetQuote quote_model(const engine::quote::QuotedModel& model, const InputTexts& inputs);
// quote_model(preset_model(preset), inputs).
PresetQuote quote_preset(const engine::PresetEntry& preset, const InputTexts& inputs);

// How messages and reports name the model: a preset's key ("P10-4090"), a product's 名称.
std::string_view model_key(const engine::quote::QuotedModel& model);

// One quote per preset, in the window's grid order.
std::vector<PresetQuote> quote_all_presets(const InputTexts& inputs);

}  // namespace pixtallo::app::quote
