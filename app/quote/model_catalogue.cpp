/*
 * Builds the QuotedModel for every preset and product once, at construction, so find and preset
 * return pointers and references into stored arrays that stay valid as long as the catalogue does.
 */
#include "app/quote/model_catalogue.hpp"

#include "app/quote/preset_names.hpp"

namespace pixtallo::app::quote {

ModelCatalogue::ModelCatalogue(std::vector<engine::Product> products)
    : products_(std::move(products)) {
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        // presets_[i] belongs to preset_table()[i], which preset() relies on.
        presets_[i] = engine::quote::preset_model(engine::preset_table()[i]);
    }
    for (const engine::Product& product : products_) {
        product_models_.push_back(*engine::quote::product_model(product));
    }
}

const engine::quote::QuotedModel& ModelCatalogue::preset(const engine::PresetEntry& entry) const {
    // The index is the entry's distance from the table's start, so `entry` must be an element of
    // preset_table(); the third entry gives 2.
    return presets_[static_cast<std::size_t>(&entry - engine::preset_table().data())];
}

const engine::quote::QuotedModel* ModelCatalogue::find(std::string_view name) const {
    if (const engine::PresetEntry* entry = engine::find_preset(name)) {
        return &preset(*entry);
    }
    // A preset takes the name before any product with the same name.
    if (const engine::Product* product = engine::find_product(name, products_)) {
        // product_models_ runs parallel to products_, so the product's distance from the start
        // picks its model.
        return &product_models_[static_cast<std::size_t>(product - products_.data())];
    }
    return nullptr;
}

std::string ModelCatalogue::unknown_message(std::string_view name) const {
    return unknown_preset_message(name, products_);
}

std::string ModelCatalogue::unknown_in_chinese(std::string_view name) const {
    return unknown_preset_in_chinese(name, products_);
}

}  // namespace pixtallo::app::quote
