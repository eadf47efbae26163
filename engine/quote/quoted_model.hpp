#pragma once
// What a quote is made for: one of the fifteen presets or a product of the user's own. Both are
// quoted by the same procedure; they differ in the texts that name them, the pixels and watts of
// one unit and how many units a supply feeds.

#include <optional>
#include <string>
#include <string_view>

#include "engine/presets.hpp"
#include "engine/product.hpp"
#include "engine/quote/module_pixels.hpp"

namespace pixtallo::engine::quote {

struct QuotedModel {
    std::string name;  // 型号 as sheets, summary and log name it: a caption or a product's 名称
    PanelPreset panel;
    std::optional<ModulePixels> pixels;  // of one unit; none for an unknown module type
    std::string_view unit = "单元板";    // "单元板" or "箱体"
    // One unit's size in millimetres as the sheets print it: "320", "192.5".
    std::string unit_width_mm;
    std::string unit_height_mm;
    // Watts one unit draws at most, a plain decimal ("25", "30.5"); empty when not known.
    std::string watts_per_unit;
    // Units one supply feeds, a plain decimal ("8", "0.5").
    std::string units_per_supply;
    const PresetEntry* preset = nullptr;  // the preset quoted; nullptr for a product
    std::optional<Product> product;       // the product quoted, as typed; none for a preset
};

// A preset as a model: its caption, 25 W per module, eight modules per supply.
QuotedModel preset_model(const PresetEntry& preset);

// A product as a model: its 名称 and its own fields, blanks around them dropped. None when
// product_panel gives none.
std::optional<QuotedModel> product_model(const Product& product);

}  // namespace pixtallo::engine::quote
