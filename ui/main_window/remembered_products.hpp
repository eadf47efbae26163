#pragma once
// The user's own products (我的产品), kept in the user's settings as typed, the whole list saved
// in one group: "products/count", then "products/1_name", "products/1_kind" and so on.

#include <span>
#include <vector>

#include "engine/product.hpp"
#include "settings/store.hpp"

namespace pixtallo::ui {

// The products kept; the starter catalogue while no list has been kept yet (an emptied list
// stays empty).
std::vector<engine::Product> remembered_products(const settings::Store& store);
// Keeps the list whole, removing the keys of products past its end; false when nothing was saved.
bool remember_products(settings::Store& store, std::span<const engine::Product> products);

}  // namespace pixtallo::ui
