#include "engine/quote/quoted_model.hpp"

#include <cmath>

#include "engine/quote/blank.hpp"
#include "engine/quote/quote_figures.hpp"

namespace pixtallo::engine::quote {
namespace {

// A size in metres as whole millimetres: every preset's sizes are whole millimetres.
std::string millimetres(double metres) {
    return std::to_string(std::llround(metres * 1000));
}

std::string trimmed(std::string_view text) {
    return std::string(without_blanks_around(text));
}

}  // namespace

QuotedModel preset_model(const PresetEntry& preset) {
    QuotedModel model;
    model.name = preset.caption;
    model.panel = preset.preset;
    model.pixels = module_pixels(module_type_of(preset.caption));
    model.unit_width_mm = millimetres(preset.preset.module_width);
    model.unit_height_mm = millimetres(preset.preset.module_height);
    model.watts_per_unit = std::to_string(watts_per_module);
    model.units_per_supply = std::to_string(modules_per_supply);
    model.preset = &preset;
    return model;
}

std::optional<QuotedModel> product_model(const Product& product) {
    const std::optional<PanelPreset> panel = product_panel(product);
    const std::optional<UnitPixels> pixels = product_pixels(product);
    if (!panel || !pixels) {
        return std::nullopt;
    }
    QuotedModel model;
    model.name = trimmed(product.name);
    model.panel = *panel;
    model.pixels = ModulePixels{pixels->across, pixels->down};
    model.unit = product_kind_name(product.kind);
    model.unit_width_mm = trimmed(product.width_mm);
    model.unit_height_mm = trimmed(product.height_mm);
    model.watts_per_unit = trimmed(product.watts);
    model.units_per_supply = trimmed(product.units_per_supply);
    model.product = product;
    return model;
}

}  // namespace pixtallo::engine::quote
