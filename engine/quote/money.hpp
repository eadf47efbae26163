#pragma once
// Money as whole fen (a hundredth of a yuan), read from the decimal texts the fields show and never
// carried through a double, so every figure on a sheet is the figure the window shows, rounded once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/decimal.hpp"

namespace pixtallo::engine::quote {

using Fen = std::int64_t;

// The amounts the quote handles lie strictly between -10^12 and 10^12 yuan.
inline constexpr Fen fen_limit = 100'000'000'000'000;

// A number text as number_to_text writes it (fixed or d.ddde+XXX, optional sign) rounded half away
// from zero at the fen. None when the text is not such a number (1.#INF, empty, trailing letters)
// or its rounded magnitude reaches fen_limit.
std::optional<Fen> text_to_fen(std::string_view text) noexcept;

// A decimal read in whatever forms its field accepts, rounded as text_to_fen rounds.
std::optional<Fen> decimal_to_fen(const Decimal& amount) noexcept;

// The exact product of number texts, `factor` times `a` times `b`, rounded half away from zero at
// the fen; none as for text_to_fen.
std::optional<Fen> product_to_fen(int factor, std::string_view a, std::string_view b) noexcept;

// "31449.60", "-0.05": two decimals, no separators.
std::string fen_to_text(Fen amount);
// The same, appended to `out`.
void append_fen_text(std::string& out, Fen amount);

// "31,449.60": thousands separated by commas, two decimals.
std::string fen_to_grouped_text(Fen amount);


}  // namespace pixtallo::engine::quote
