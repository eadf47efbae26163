#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/product.hpp"

namespace pixtallo::app::quote {

// The message for a name that names neither a preset (engine::find_preset) nor one of `products`:
// "unknown preset 'X'", with "; did you mean A?" (or "A or B?", "A, B or C?") naming the nearest
// preset keys, then the nearest product names (engine::closest_product_names), when there are any.
std::string unknown_preset_message(std::string_view name,
                                   std::span<const engine::Product> products = {});

// The same for office staff, as a batch row's 问题 has it: "未知型号 'X'", with "，是否为 A？"
// (or "A 或 B？", "A、B 或 C？") naming the nearest keys and names when there are any.
std::string unknown_preset_in_chinese(std::string_view name,
                                      std::span<const engine::Product> products = {});

}  // namespace pixtallo::app::quote
