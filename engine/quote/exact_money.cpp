#include "engine/quote/exact_money.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace pixtallo::engine::quote::detail {
namespace {

// Most significant first, each 0..9, no leading zeros; empty means zero.
using Digits = std::vector<unsigned char>;

// A reading kept exact: digits x 10^(written exponent - fraction digits). The exponent is kept
// as written, since two that are each beyond any integer type may still cancel.
struct ExactDecimal {
    bool negative = false;
    Digits digits;
    bool exponent_negative = false;
    std::string_view exponent_digits;  // as written after "e+" or "e-"; empty without one
    std::int64_t fraction_digits = 0;  // after the point, bounded by the text's length
};

void drop_leading_zeros(Digits& digits) {
    digits.erase(digits.begin(), std::find_if(digits.begin(), digits.end(),
                                              [](unsigned char digit) { return digit != 0; }));
}

// Every digit as written; the reader has checked the grammar.
ExactDecimal exact(const Decimal& read) {
    ExactDecimal d;
    d.negative = read.negative;
    bool seen_point = false;
    for (const char c : read.mantissa) {
        if (c == '.') {
            seen_point = true;
            continue;
        }
        d.digits.push_back(static_cast<unsigned char>(c - '0'));
        d.fraction_digits += seen_point ? 1 : 0;
    }
    if (!read.exponent_text.empty()) {
        d.exponent_negative = read.exponent_text.front() == '-';
        d.exponent_digits = read.exponent_text.substr(1);
    }
    drop_leading_zeros(d.digits);
    return d;
}

// Exponents beyond this are far outside any amount: a sum saturates here, keeping its sign.
constexpr std::int64_t exponent_cap = 100'000'000'000'000'000;  // 10^17

// The exact sum of the decimals' exponents (written less fraction digits), or +-exponent_cap
// when its magnitude comes near that. Column by column from the most significant written digit:
// once the running sum passes the cap, the columns left (at most 9 per term each) cannot bring
// it back, and the fraction digits, bounded by the texts' lengths, cannot either.
std::int64_t exponent_sum(std::initializer_list<const ExactDecimal*> terms) {
    std::size_t width = 0;
    std::int64_t fraction_digits = 0;
    for (const ExactDecimal* d : terms) {
        width = std::max(width, d->exponent_digits.size());
        fraction_digits += d->fraction_digits;
    }
    std::int64_t sum = 0;
    for (std::size_t column = width; column-- > 0;) {  // column: the power of ten
        for (const ExactDecimal* d : terms) {
            const std::size_t size = d->exponent_digits.size();
            const int digit = column < size ? d->exponent_digits[size - 1 - column] - '0' : 0;
            sum += d->exponent_negative ? -digit : digit;
        }
        if (sum >= exponent_cap || sum <= -exponent_cap) {
            return sum > 0 ? exponent_cap : -exponent_cap;
        }
        sum *= column > 0 ? 10 : 1;
    }
    return std::clamp(sum - fraction_digits, -exponent_cap, exponent_cap);
}

// Exact product, schoolbook.
Digits multiply(const Digits& a, const Digits& b) {
    if (a.empty() || b.empty()) {
        return {};
    }
    std::vector<std::uint32_t> sums(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        for (std::size_t j = b.size(); j-- > 0;) {
            sums[i + j + 1] += static_cast<std::uint32_t>(a[i]) * b[j];
        }
        // Carry after each row so no column sum outgrows 32 bits.
        for (std::size_t k = sums.size(); k-- > 1;) {
            sums[k - 1] += sums[k] / 10;
            sums[k] %= 10;
        }
    }
    Digits product(sums.begin(), sums.end());
    drop_leading_zeros(product);
    return product;
}

Digits magnitude_digits(int value) {
    Digits digits;
    std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    for (; magnitude > 0; magnitude /= 10) {
        digits.insert(digits.begin(), static_cast<unsigned char>(magnitude % 10));
    }
    return digits;
}

// digits x 10^exponent, rounded half away from zero at the fen; none when the rounded magnitude
// reaches fen_limit.
std::optional<Fen> to_fen(bool negative, const Digits& digits, std::int64_t exponent) {
    if (digits.empty()) {
        return Fen{0};
    }
    // The value in fen is digits x 10^shift; its whole part has digits + shift digits.
    const auto count = static_cast<std::int64_t>(digits.size());
    const std::int64_t shift = exponent + 2;
    // fen_limit has 15 digits; a whole part of 15 or more digits is out of range already.
    if (count + shift >= 15) {
        return std::nullopt;
    }
    const std::int64_t whole_digits = std::clamp<std::int64_t>(count + shift, 0, count);
    Fen magnitude = 0;
    for (std::int64_t i = 0; i < whole_digits; ++i) {
        magnitude = magnitude * 10 + digits[static_cast<std::size_t>(i)];
    }
    for (std::int64_t i = whole_digits; i < count + shift; ++i) {
        magnitude *= 10;
    }
    // Half away from zero: the first dropped digit decides alone. A whole part starting below
    // the first digit means that digit is preceded by dropped zeros.
    if (count + shift >= 0 && whole_digits < count &&
        digits[static_cast<std::size_t>(whole_digits)] >= 5) {
        ++magnitude;
    }
    if (magnitude >= fen_limit) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<Fen> exact_product_to_fen(int factor, const Decimal& a, const Decimal& b) {
    const ExactDecimal da = exact(a);
    const ExactDecimal db = exact(b);
    const bool negative = (factor < 0) != (da.negative != db.negative);
    return to_fen(negative, multiply(multiply(magnitude_digits(factor), da.digits), db.digits),
                  exponent_sum({&da, &db}));
}

}  // namespace pixtallo::engine::quote::detail
