#pragma once
// The general path of money.hpp's products: readings of any length, taken digit by digit as
// written and multiplied exactly. Slower than the 128-bit path, which handles the common short
// amounts.

#include <optional>

#include "engine/quote/money.hpp"

namespace pixtallo::engine::quote::detail {

// As product_to_fen, for readings of any length (in money's ASCII forms) and any factor.
std::optional<Fen> exact_product_to_fen(int factor, const Decimal& a, const Decimal& b);

}  // namespace pixtallo::engine::quote::detail
