#include "engine/quote/money.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <utility>

#include "engine/quote/exact_money.hpp"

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

// The common case, done without allocating: at most 19 digit characters, leading zeros included,
// so the digits stay below 10^19 < 2^64 and a product of two, times 2, below 2 x 10^38 < 2^128.
// Anything longer takes the general path, which gives the same results.
__extension__ typedef unsigned __int128 Wide;

struct SmallDecimal {
    bool negative = false;
    Wide digits = 0;
    std::int64_t exponent = 0;
};

constexpr std::size_t small_digit_limit = 19;

std::optional<SmallDecimal> parse_small(std::string_view text) {
    SmallDecimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::size_t digit_count = 0;
    bool seen_point = false;
    std::int64_t fraction_digits = 0;
    std::uint64_t digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++digit_count > small_digit_limit) {
                return std::nullopt;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            fraction_digits += seen_point ? 1 : 0;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    // No digit, or an exponent: the general path decides (and rejects what it must).
    if (digit_count == 0 || i != text.size()) {
        return std::nullopt;
    }
    d.digits = digits;
    d.exponent = -fraction_digits;
    return d;
}

Wide power_of_ten(std::int64_t n) {
    Wide p = 1;
    for (std::int64_t i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// 10^0 .. 10^19, every power of ten below 2^64.
constexpr std::array<std::uint64_t, 20> powers_of_ten_64 = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (std::uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// digits / 10^Power, rounded half up. A division by a constant compiles to a multiplication, far
// quicker than the hardware's division by a power looked up at run time.
template <std::size_t Power>
std::uint64_t divide_rounded(std::uint64_t digits) noexcept {
    constexpr std::uint64_t divisor = powers_of_ten_64[Power];
    const std::uint64_t rest = digits % divisor;
    return digits / divisor + (rest >= divisor - rest ? 1 : 0);
}

template <std::size_t... Powers>
constexpr auto make_dividers(std::index_sequence<Powers...>) {
    return std::array<std::uint64_t (*)(std::uint64_t) noexcept, sizeof...(Powers)>{
        &divide_rounded<Powers>...};
}

// By power of ten, 10^0 .. 10^19.
constexpr auto dividers = make_dividers(std::make_index_sequence<20>{});

// As to_fen: half away from zero at the fen, none from fen_limit on.
std::optional<Fen> small_to_fen(const SmallDecimal& d) {
    if (d.digits == 0) {
        return Fen{0};
    }
    const std::int64_t shift = d.exponent + 2;
    Wide magnitude = 0;
    if (shift >= 0) {
        // Nonzero digits times 10^shift reach fen_limit (10^14) once the digits do or the shift
        // is 15 or more. Checked before multiplying: a product of two 19-digit amounts times 100
        // would wrap even 128 bits; below the limit, times 10^14 stays under 10^28.
        if (shift >= 15 || d.digits >= static_cast<Wide>(fen_limit)) {
            return std::nullopt;
        }
        magnitude = d.digits * powers_of_ten_64[static_cast<std::size_t>(shift)];
    } else if (shift >= -19 && d.digits <= std::numeric_limits<std::uint64_t>::max()) {
        // The same division in 64 bits, which most amounts fit: 128-bit division is a library call.
        magnitude =
            dividers[static_cast<std::size_t>(-shift)](static_cast<std::uint64_t>(d.digits));
    } else if (shift > -39) {
        const Wide divisor = power_of_ten(-shift);
        magnitude = d.digits / divisor;
        if (d.digits % divisor * 2 >= divisor) {
            ++magnitude;
        }
    }
    if (magnitude >= static_cast<Wide>(fen_limit)) {
        return std::nullopt;
    }
    const auto fen = static_cast<Fen>(magnitude);
    return d.negative ? -fen : fen;
}
}  // namespace

std::optional<Fen> text_to_fen(std::string_view text) noexcept {
    if (const std::optional<SmallDecimal> d = parse_small(text)) {
        return small_to_fen(*d);
    }
    try {
        return detail::exact_text_to_fen(text);
    } catch (...) {  // only allocation can fail
        return std::nullopt;
    }
}

std::optional<Fen> product_to_fen(int factor, std::string_view a, std::string_view b) noexcept {
    const std::optional<SmallDecimal> sa = parse_small(a);
    const std::optional<SmallDecimal> sb = parse_small(b);
    if (sa && sb && (factor == 1 || factor == 2)) {
        return small_to_fen({sa->negative != sb->negative,
                             sa->digits * sb->digits * static_cast<unsigned>(factor),
                             sa->exponent + sb->exponent});
    }
    try {
        return detail::exact_product_to_fen(factor, a, b);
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
