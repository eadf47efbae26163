#pragma once
// The list of the user's own products, in two uses: 我的产品… to keep it (新建…, 修改…, 删除,
// 关闭), and 其他产品报价… to choose one to quote (报价 first), with the same keeping beside it.
// Every change is saved at once, the list whole.

#include <optional>
#include <string_view>

#include "engine/product.hpp"
#include "settings/store.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

inline constexpr std::string_view my_products_title = "我的产品";
inline constexpr std::string_view choose_product_title = "其他产品报价";

void manage_products(Toolkit& toolkit, settings::Store& store);
// The product chosen with 报价 (or a double click); none when the list was closed.
std::optional<engine::Product> choose_product(Toolkit& toolkit, settings::Store& store);

}  // namespace pixtallo::ui
