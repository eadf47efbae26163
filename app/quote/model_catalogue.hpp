#pragma once
// The models the command line can quote: the fifteen presets, and the products of a --products
// file. A name finds a preset first (every form find_preset accepts), then a product.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/presets.hpp"
#include "engine/product.hpp"
#include "engine/quote/quoted_model.hpp"

namespace pixtallo::app::quote {

class ModelCatalogue {
  public:
    // The products must have no product_problems among themselves.
    explicit ModelCatalogue(std::vector<engine::Product> products = {});

    // nullptr when neither a preset nor a product has the name.
    const engine::quote::QuotedModel* find(std::string_view name) const;
    const engine::quote::QuotedModel& preset(const engine::PresetEntry& entry) const;

    // For a name find does not know, as unknown_preset_message and unknown_preset_in_chinese
    // give them with these products.
    std::string unknown_message(std::string_view name) const;
    std::string unknown_in_chinese(std::string_view name) const;

  private:
    std::array<engine::quote::QuotedModel, engine::preset_count> presets_;  // in table order
    std::vector<engine::Product> products_;
    std::vector<engine::quote::QuotedModel> product_models_;  // one per product, in order
};

}  // namespace pixtallo::app::quote
