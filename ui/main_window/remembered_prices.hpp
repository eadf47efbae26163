#pragma once
// The six price fields the user may ask the window to remember, kept in the user's settings as
// typed, and written back into the fields when the window opens.

#include <array>
#include <string_view>
#include <utility>

#include "engine/fields.hpp"
#include "settings/store.hpp"

namespace pixtallo::ui {

// Each price field with its setting key.
inline constexpr std::array<std::pair<engine::Field, std::string_view>, 6> remembered_price_keys = {
    {
        {engine::Field::Card, "prices/card"},
        {engine::Field::ModulePrice, "prices/module"},
        {engine::Field::PsuPrice, "prices/power_supply"},
        {engine::Field::FramePrice, "prices/frame"},
        {engine::Field::Other, "prices/other"},
        {engine::Field::Price, "prices/price_per_square_metre"},
    }};

// Stores the six texts as they are; false when a setting could not be stored.
// All six are saved together or none is; false when none was.
bool remember_prices(settings::Store& store, const engine::Fields& fields);
void forget_prices(settings::Store& store);
bool prices_remembered(const settings::Store& store);
// Writes each remembered text into its field; fields with nothing stored keep their text.
void restore_prices(const settings::Store& store, engine::Fields& fields);

}  // namespace pixtallo::ui
