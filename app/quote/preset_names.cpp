/*
 * Builds the unknown-model messages in English and Chinese from one list of suggestions: the
 * nearest preset keys, then the nearest product names, joined with each language's own separators.
 */
#include "app/quote/preset_names.hpp"

#include <vector>

#include "app/quote/quoted_text.hpp"
#include "engine/presets.hpp"

namespace pixtallo::app::quote {
namespace {

// The nearest preset keys and product names to `name`, as "A", "A or B", "A, B or C" with the
// words given; empty for none.
std::string nearest_keys(std::string_view name, std::span<const engine::Product> products,
                         std::string_view comma, std::string_view last) {
    std::vector<std::string_view> keys = engine::closest_preset_keys(name);
    for (const std::string_view product : engine::closest_product_names(name, products)) {
        keys.push_back(product);
    }
    std::string listed;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Nothing goes before the first key, `last` goes before the final one and `comma` before
        // the rest. Keys A, B, C give "A, B or C"; two give "A or B"; one gives "A".
        listed += i == 0 ? "" : i + 1 == keys.size() ? last : comma;
        listed += keys[i];
    }
    return listed;
}

}  // namespace

std::string unknown_preset_message(std::string_view name,
                                   std::span<const engine::Product> products) {
    const std::string keys = nearest_keys(name, products, ", ", " or ");
    std::string message = "unknown preset " + quoted_text(name);
    // With no suggestions the message ends at the quoted name.
    return keys.empty() ? message : message + "; did you mean " + keys + "?";
}

std::string unknown_preset_in_chinese(std::string_view name,
                                      std::span<const engine::Product> products) {
    const std::string keys = nearest_keys(name, products, "、", " 或 ");
    std::string message = "未知型号 " + quoted_text(name);
    return keys.empty() ? message : message + "，是否为 " + keys + "？";
}

}  // namespace pixtallo::app::quote
