#pragma once
// The general path of money.hpp's conversions: number texts of any length, read digit by digit
// and multiplied exactly. Slower than the 128-bit path, which handles the common short amounts.

#include <optional>
#include <string_view>

#include "engine/quote/money.hpp"

namespace pixtallo::engine::quote::detail {

// As text_to_fen, for a text of any length.
std::optional<Fen> exact_text_to_fen(std::string_view text);

// As product_to_fen, for texts of any length and any factor.
std::optional<Fen> exact_product_to_fen(int factor, std::string_view a, std::string_view b);

}  // namespace pixtallo::engine::quote::detail
