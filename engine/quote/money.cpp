#include "engine/quote/money.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "engine/quote/exact_money.hpp"
#include "engine/round_half_away.hpp"

namespace pixtallo::engine::quote {
namespace {

void append_fen(std::string& text, Fen amount, bool grouped) {
    // Through the unsigned magnitude so that the most negative Fen prints too.
    const bool negative = amount < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    char digits[20];
    const char* const end = std::to_chars(digits, digits + sizeof digits, magnitude / 100).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    if (negative) {
        text += '-';
    }
    if (!grouped) {
        text.append(digits, count);
    }
    for (std::size_t i = 0; grouped && i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    const auto cents = static_cast<unsigned>(magnitude % 100);
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
}

constexpr DecimalForms money_forms{.exponent = true};

// Below 10^19 each, two readings' digits times 2 stay below 2 x 10^38 < 2^128.
constexpr Wide small_product_digits = 10'000'000'000'000'000'000U;

// digits x 10^exponent rounded half away from zero at the fen, none from fen_limit on.
std::optional<Fen> to_fen(bool negative, Wide digits, std::int64_t exponent) noexcept {
    if (digits == 0) {
        return Fen{0};
    }
    const std::int64_t shift = exponent + 2;
    Wide magnitude = digits;
    if (shift >= 0) {
        // Nonzero digits times 10^shift reach fen_limit (10^14) once the digits do or the shift
        // is 15 or more. Checked before multiplying: below the limit, times 10^14 stays under
        // 10^28.
        if (shift >= 15 || digits >= static_cast<Wide>(fen_limit)) {
            return std::nullopt;
        }
        for (std::int64_t i = 0; i < shift; ++i) {
            magnitude *= 10;
        }
    } else {
        // Any power past 10^39 rounds every digits to nothing, as 10^39 does.
        magnitude = divide_by_power_of_ten_half_away_from_zero(
            digits, static_cast<int>(std::min<std::int64_t>(-shift, 39)));
    }
    if (magnitude >= static_cast<Wide>(fen_limit)) {
        return std::nullopt;
    }
    const auto fen = static_cast<Fen>(magnitude);
    return negative ? -fen : fen;
}

bool fits_small_product(const Decimal& d) noexcept {
    return !d.overflow && d.digits < small_product_digits;
}

}  // namespace

std::optional<Fen> decimal_to_fen(const Decimal& amount) noexcept {
    // Digits the reader dropped lie far below the fen's rounding digit of any amount in range, so
    // the truncated reading rounds as the exact one does.
    return to_fen(amount.negative, amount.digits, amount.exponent);
}

std::optional<Fen> text_to_fen(std::string_view text) noexcept {
    const std::optional<Decimal> amount = read_decimal(text, money_forms);
    return amount ? decimal_to_fen(*amount) : std::nullopt;
}

std::optional<Fen> product_to_fen(int factor, std::string_view a, std::string_view b) noexcept {
    const std::optional<Decimal> da = read_decimal(a, money_forms);
    const std::optional<Decimal> db = read_decimal(b, money_forms);
    if (!da || !db) {
        return std::nullopt;
    }
    // The common case, done without allocating; anything longer takes the exact path, which
    // gives the same results.
    if (fits_small_product(*da) && fits_small_product(*db) && (factor == 1 || factor == 2)) {
        return to_fen(da->negative != db->negative,
                      da->digits * db->digits * static_cast<unsigned>(factor),
                      da->exponent + db->exponent);
    }
    try {
        return detail::exact_product_to_fen(factor, *da, *db);
    } catch (...) {  // only allocation can fail
        return std::nullopt;
    }
}

std::string fen_to_text(Fen amount) {
    std::string text;
    append_fen(text, amount, false);
    return text;
}

void append_fen_text(std::string& out, Fen amount) {
    append_fen(out, amount, false);
}

std::string fen_to_grouped_text(Fen amount) {
    std::string text;
    append_fen(text, amount, true);
    return text;
}

}  // namespace pixtallo::engine::quote
