#include "ui/main_window/remembered_products.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pixtallo::ui {
namespace {

using engine::Product;

constexpr std::string_view count_key = "products/count";
// Far more than anyone keeps; a count beyond it is a damaged file, not a list.
constexpr std::size_t most_products = 10000;

// Each text field of a product with the end of its key; the kind is kept by its name.
constexpr std::array<std::pair<std::string_view, std::string Product::*>, 9> stored_fields = {{
    {"name", &Product::name},
    {"width", &Product::width_mm},
    {"height", &Product::height_mm},
    {"pixels_across", &Product::pixels_across},
    {"pixels_down", &Product::pixels_down},
    {"allowance", &Product::allowance_mm},
    {"per_supply", &Product::units_per_supply},
    {"watts", &Product::watts},
    {"price", &Product::unit_price},
}};

std::string key(std::size_t index, std::string_view field) {
    return "products/" + std::to_string(index + 1) + "_" + std::string(field);
}

// The number of products kept; none when no list was kept, or its count is not one.
std::optional<std::size_t> kept_count(const settings::Store& store) {
    const auto text = store.read(count_key);
    if (!text) {
        return std::nullopt;
    }
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), count);
    if (error != std::errc() || end != text->data() + text->size() || count > most_products) {
        return std::nullopt;
    }
    return count;
}

}  // namespace

std::vector<Product> remembered_products(const settings::Store& store) {
    const auto count = kept_count(store);
    if (!count) {
        return engine::starter_catalogue();
    }
    std::vector<Product> products(*count);
    for (std::size_t i = 0; i < *count; ++i) {
        for (const auto& [field, member] : stored_fields) {
            products[i].*member = store.read(key(i, field)).value_or(std::string());
        }
        products[i].kind = engine::product_kind_by_name(store.read(key(i, "kind")).value_or(""))
                               .value_or(engine::ProductKind::Module);
    }
    return products;
}

bool remember_products(settings::Store& store, std::span<const Product> products) {
    std::vector<settings::Setting> group{{std::string(count_key), std::to_string(products.size())}};
    const std::size_t kept_before = kept_count(store).value_or(0);
    for (std::size_t i = 0; i < std::max(products.size(), kept_before); ++i) {
        const bool keeps = i < products.size();
        for (const auto& [field, member] : stored_fields) {
            group.push_back(
                {key(i, field), keeps ? std::optional(products[i].*member) : std::nullopt});
        }
        group.push_back({key(i, "kind"), keeps ? std::optional(std::string(
                                                     engine::product_kind_name(products[i].kind)))
                                               : std::nullopt});
    }
    return store.save(group);
}

}  // namespace pixtallo::ui
