#pragma once
// The one reader of a typed decimal: an optional sign, digits with at most one point and at least
// one digit, and, where the caller accepts it, an exponent. Each caller names the forms it
// accepts; the reading itself is the same for all.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/wide.hpp"

namespace pixtallo::engine {

struct DecimalForms {
    bool plus_sign = false;      // a leading "+" as well as "-"
    bool exponent = false;       // "e+NN" or "e-NN" after the digits, as number_to_text writes
    bool full_width = false;     // full-width digits, signs and point, folded to ASCII
    bool blanks_around = false;  // blanks (quote::is_blank) before and after the number
};

// Numbers as people type them on a form: full-width forms and blanks around, no exponent.
inline constexpr DecimalForms typed_number_forms{.full_width = true, .blanks_around = true};

constexpr bool is_ascii_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Significant digits kept: 10^38 - 1 is the largest such number below 2^128.
inline constexpr int max_decimal_digits = 38;

// Exponents saturate here, far outside any amount or rate.
inline constexpr std::int64_t decimal_exponent_limit = 100'000'000'000'000'000;  // 10^17

// A decimal as digits x 10^exponent, its sign apart ("-0" is negative).
struct Decimal {
    bool negative = false;
    // The first max_decimal_digits significant digits, leading zeros dropped; digits past them
    // are dropped too and counted in the exponent, so the value is truncated toward zero.
    Wide digits = 0;
    std::int64_t exponent = 0;
    // Digits were dropped or the exponent saturated: digits x 10^exponent is not exact.
    bool overflow = false;
    // As written, for a reading that must stay exact at any length: the digits and point, and
    // the exponent's sign and digits (empty without one). Full-width forms are not folded here.
    std::string_view mantissa;
    std::string_view exponent_text;
};

// The whole text as a decimal in the given forms; none when it holds anything else.
std::optional<Decimal> read_decimal(std::string_view text, DecimalForms forms) noexcept;

}  // namespace pixtallo::engine
