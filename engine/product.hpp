#pragma once
// Products of the user's own (我的产品): modules and cabinets quoted as a preset is, kept as the
// texts the user typed. A product is checked whole before it is kept or quoted.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/presets.hpp"

namespace pixtallo::engine {

enum class ProductKind : std::uint8_t {
    Module,   // 单元板
    Cabinet,  // 箱体
};

// Every field is a text as typed; an empty optional field is unset.
struct Product {
    std::string name;  // 名称
    ProductKind kind = ProductKind::Module;
    std::string width_mm, height_mm;         // 宽, 高
    std::string pixels_across, pixels_down;  // 像素宽, 像素高
    std::string allowance_mm;                // 边框余量
    std::string units_per_supply;            // 每电源带
    std::string watts;                       // 功率 (optional)
    std::string unit_price;                  // 单价 (optional)
    friend bool operator==(const Product&, const Product&) = default;
};

// "单元板", "箱体".
std::string_view product_kind_name(ProductKind kind) noexcept;
// By that name, blanks around it dropped; none for any other text.
std::optional<ProductKind> product_kind_by_name(std::string_view name) noexcept;

// Whether two product names name the same product: blanks around them dropped, ASCII letters in
// either case ("p2.5 单元板" is "P2.5 单元板").
bool same_product_name(std::string_view a, std::string_view b) noexcept;

// The product `name` names in `products` (as same_product_name compares); nullptr when none does.
const Product* find_product(std::string_view name, std::span<const Product> products) noexcept;

// The names of the products `name` may mean when find_product finds none: those whose first word
// (up to a blank) is the name's first word, in either case ("p2.5" and "P2.5 单元" find
// "P2.5 单元板 320×160"), in order. Empty when none is, or when more than three are.
std::vector<std::string_view> closest_product_names(std::string_view name,
                                                    std::span<const Product> products);

// Everything that keeps `p` from being kept or quoted, all at once, in field order, each naming
// its field: "名称为空", "名称“P2.5”已有", "宽必须大于 0", "像素宽“12.5”不是正整数"...
// Empty when the product can be kept. `others` are the other products (not `p` itself): a name
// one of them has, or one that names a preset (find_preset), is refused.
std::vector<std::string> product_problems(const Product& p, std::span<const Product> others);

// The product as the procedure's preset: width, height and allowance in metres, each the double
// nearest to the decimal typed in millimetres (320 gives 0.32, exactly as strtod("0.32")), and
// the divisor of the supplies the double nearest to 每电源带. None when product_problems would
// name a problem of its own fields (a clash of names aside).
std::optional<PanelPreset> product_panel(const Product& p);

// The pixels of one unit, from 像素宽 and 像素高; none when either is not a whole number from 1
// to 100000.
struct UnitPixels {
    std::int32_t across;
    std::int32_t down;
};
std::optional<UnitPixels> product_pixels(const Product& p) noexcept;

// Today's common modules and cabinets, sizes and pixels only (no 功率, no 单价): what a new user's
// 我的产品 starts with. Modules have a 40 mm 边框余量 and one supply per 8 modules; cabinets
// none and one supply each. Every entry has no product_problems with the others.
const std::vector<Product>& starter_catalogue();

}  // namespace pixtallo::engine
