#include "engine/quote/money.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace pixtallo::engine::quote {
namespace {

// An exact decimal: digits x 10^exponent. The digits carry no leading zeros; none means zero.
struct Decimal {
    bool negative = false;
    std::vector<unsigned char> digits;  // most significant first, each 0..9
    std::int64_t exponent = 0;
};

// Exponents beyond this are far outside any amount; saturating keeps the arithmetic in range.
constexpr std::int64_t exponent_cap = 1'000'000'000;

bool is_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

void drop_leading_zeros(Decimal& d) {
    const auto first = std::find_if(d.digits.begin(), d.digits.end(),
                                    [](unsigned char digit) { return digit != 0; });
    d.digits.erase(d.digits.begin(), first);
}

// Grammar: [-] digits [. digits] [e (+|-) digits], at least one mantissa digit; nothing else.
std::optional<Decimal> parse_decimal(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    bool any_digit = false;
    bool seen_point = false;
    std::int64_t fraction_digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            any_digit = true;
            d.digits.push_back(static_cast<unsigned char>(c - '0'));
            if (seen_point) {
                ++fraction_digits;
            }
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (!any_digit) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' || i + 1 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-')) {
            return std::nullopt;
        }
        const bool exponent_negative = text[i + 1] == '-';
        i += 2;
        if (i >= text.size()) {
            return std::nullopt;
        }
        for (; i < text.size(); ++i) {
            if (!is_digit(text[i])) {
                return std::nullopt;
            }
            exponent = std::min(exponent * 10 + (text[i] - '0'), exponent_cap);
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }
    // fraction_digits is bounded by the text's length, far below the cap's headroom.
    d.exponent = exponent - std::min(fraction_digits, exponent_cap);
    drop_leading_zeros(d);
    return d;
}

// Exact product of two decimals, schoolbook.
Decimal multiply(const Decimal& a, const Decimal& b) {
    Decimal product;
    product.negative = a.negative != b.negative;
    if (a.digits.empty() || b.digits.empty()) {
        return product;
    }
    std::vector<std::uint32_t> sums(a.digits.size() + b.digits.size(), 0);
    for (std::size_t i = a.digits.size(); i-- > 0;) {
        for (std::size_t j = b.digits.size(); j-- > 0;) {
            sums[i + j + 1] += static_cast<std::uint32_t>(a.digits[i]) * b.digits[j];
        }
        // Carry after each row so no column sum outgrows 32 bits.
        for (std::size_t k = sums.size(); k-- > 1;) {
            sums[k - 1] += sums[k] / 10;
            sums[k] %= 10;
        }
    }
    product.digits.reserve(sums.size());
    for (std::uint32_t s : sums) {
        product.digits.push_back(static_cast<unsigned char>(s));
    }
    product.exponent = a.exponent + b.exponent;
    drop_leading_zeros(product);
    return product;
}

Decimal from_int(int value) {
    Decimal d;
    d.negative = value < 0;
    std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    for (; magnitude > 0; magnitude /= 10) {
        d.digits.insert(d.digits.begin(), static_cast<unsigned char>(magnitude % 10));
    }
    return d;
}

// Rounds half away from zero at the fen; none when the rounded magnitude reaches fen_limit.
std::optional<Fen> to_fen(const Decimal& d) {
    if (d.digits.empty()) {
        return Fen{0};
    }
    // The value in fen is digits x 10^shift; its whole part has digits + shift digits.
    const auto count = static_cast<std::int64_t>(d.digits.size());
    const std::int64_t shift = d.exponent + 2;
    // fen_limit has 15 digits; a whole part of 15 or more digits is out of range already.
    if (count + shift >= 15) {
        return std::nullopt;
    }
    const std::int64_t whole_digits = std::clamp<std::int64_t>(count + shift, 0, count);
    Fen magnitude = 0;
    for (std::int64_t i = 0; i < whole_digits; ++i) {
        magnitude = magnitude * 10 + d.digits[static_cast<std::size_t>(i)];
    }
    for (std::int64_t i = whole_digits; i < count + shift; ++i) {
        magnitude *= 10;
    }
    // Half away from zero: the first dropped digit decides alone. A whole part starting below
    // the first digit means that digit is preceded by dropped zeros.
    if (count + shift >= 0 && whole_digits < count &&
        d.digits[static_cast<std::size_t>(whole_digits)] >= 5) {
        ++magnitude;
    }
    if (magnitude >= fen_limit) {
        return std::nullopt;
    }
    return d.negative ? -magnitude : magnitude;
}

std::string fen_text(Fen amount, bool grouped) {
    // Through the unsigned magnitude so that the most negative Fen prints too.
    const bool negative = amount < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::string whole = std::to_string(magnitude / 100);
    std::string text = negative ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0) {
            text += ',';
        }
        text += whole[i];
    }
    const auto cents = static_cast<unsigned>(magnitude % 100);
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

}  // namespace

std::optional<Fen> text_to_fen(std::string_view text) noexcept {
    try {
        const std::optional<Decimal> d = parse_decimal(text);
        return d ? to_fen(*d) : std::nullopt;
    } catch (...) {  // only allocation can fail
        return std::nullopt;
    }
}

std::optional<Fen> product_to_fen(int factor, std::string_view a, std::string_view b) noexcept {
    try {
        const std::optional<Decimal> da = parse_decimal(a);
        const std::optional<Decimal> db = parse_decimal(b);
        if (!da || !db) {
            return std::nullopt;
        }
        return to_fen(multiply(multiply(from_int(factor), *da), *db));
    } catch (...) {  // only allocation can fail
        return std::nullopt;
    }
}

std::string fen_to_text(Fen amount) {
    return fen_text(amount, false);
}

std::string fen_to_grouped_text(Fen amount) {
    return fen_text(amount, true);
}

}  // namespace pixtallo::engine::quote
