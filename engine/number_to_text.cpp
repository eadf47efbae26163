#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/convert.hpp"
#include "engine/exact_powers_of_ten.hpp"
#include "engine/wide.hpp"

namespace pixtallo::engine {
namespace {

constexpr int kept_digits = 13;
constexpr int first_rounding_digits = 17;
constexpr std::uint64_t lowest_kept = 1'000'000'000'000;        // 10^12: 13 digits
constexpr std::uint64_t lowest_first = 10'000'000'000'000'000;  // 10^16: 17 digits

void put(NumberText& text, std::string_view chars) noexcept {
    std::memcpy(text.chars.data(), chars.data(), chars.size());
    text.size = chars.size();
}

// Infinities and NaNs; their texts read back as other numbers.
void put_special_value(NumberText& text, double value) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    // The default NaN of an invalid operation: sign set, only the top fraction bit set.
    constexpr std::uint64_t default_nan = 0xFFF8'0000'0000'0000;
    if (std::isinf(value)) {
        put(text, negative ? "-1.#INF" : "1.#INF");
    } else if (bits == default_nan) {
        put(text, "-1.#IND");
    } else {
        put(text, negative ? "-1.#QNAN" : "1.#QNAN");
    }
}

// The real form's digits d1..d13 of the rounded value as one number (10^12 <= digits < 10^13),
// and the decimal exponent of d1.
struct RoundedDigits {
    std::uint64_t digits;
    int exponent;
};

// Rounds 17 digits to 13 by the 14th alone; a carry through all nines adds a digit.
RoundedDigits round_to_kept(std::uint64_t seventeen, int exponent) noexcept {
    constexpr std::uint64_t dropped = 10'000;  // 10^(17 - 13)
    std::uint64_t digits = seventeen / dropped + (seventeen % dropped >= dropped / 2 ? 1 : 0);
    if (digits == lowest_kept * 10) {
        digits = lowest_kept;
        ++exponent;
    }
    return {digits, exponent};
}

// 10^0 .. 10^22 in 128 bits.
constexpr std::array<Wide, 23> wide_powers_of_ten = [] {
    std::array<Wide, 23> powers{};
    Wide p = 1;
    for (Wide& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// The doubles nearest to 10^-6 .. 10^13: the integer path's range, by decimal exponent + 6.
constexpr std::array<double, 20> decades = {
    1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,
    1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
};
constexpr int lowest_decade = -6;

// The fast path, for magnitudes from 10^-6 up to 10^13, exact in integers. Such a double is
// m x 2^-k with m below 2^53 and k from 9 to 72, so m x 10^s, for the s from 4 to 22 that gives
// 17 digits before the point, stays below 2^127.
// Step 1: guess the decimal exponent of the leading digit from the binary exponent. A guess one
//         off gives 16 or 18 digits in step 2, and the slow path decides; only where they round
//         to a power of ten do they count, as that power is the rule's result for either guess.
// Step 2: the 17 digits: m x 10^s shifted right by k, rounded half up (away from zero, as the
//         magnitude is positive); a carry to 18 digits is a new leading 1.
// Step 3: the 13 digits.
// False outside the range or on a wrong guess.
bool round_in_integers(double magnitude, RoundedDigits& result) noexcept {
    if (!(magnitude >= decades.front() && magnitude < decades.back())) {
        return false;
    }
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased_exponent = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int k = 1075 - biased_exponent;  // magnitude = m x 2^-k

    // Step 1: the decimal exponent of the leading digit. floor(binary exponent x log10(2)) is it
    // or one less; the double nearest the next power of ten tells which.
    int exponent = ((biased_exponent - 1023) * 78913) >> 18;  // 78913 / 2^18 ~ log10(2)
    if (magnitude >= decades[static_cast<std::size_t>(exponent + 1 - lowest_decade)]) {
        ++exponent;
    }
    // Step 2: the 17 digits, m x 10^s shifted right by k and rounded half up. A carry to 18
    // digits is a new leading 1; 16 digits, or 18 otherwise, mean the guess was off.
    const auto s = static_cast<std::size_t>(first_rounding_digits - 1 - exponent);
    const Wide scaled = Wide{m} * wide_powers_of_ten[s];
    auto seventeen = static_cast<std::uint64_t>((scaled + (Wide{1} << (k - 1))) >> k);
    if (seventeen == lowest_first * 10) {
        seventeen = lowest_first;
        ++exponent;
    } else if (seventeen < lowest_first || seventeen > lowest_first * 10) {
        return false;
    }
    // Step 3: the 13 digits, rounded from the 17 by the 14th.
    result = round_to_kept(seventeen, exponent);
    return true;
}

// The slow path, for any finite magnitude: 17 digits by the C library's exact printf, then 13.
// (std::to_chars with a precision would do the same, but brings 170 KB of tables into the
// Windows program; glibc's and mingw-w64's printf both print the exact binary value.)
RoundedDigits round_by_printf(double magnitude) noexcept {
    // printf with a precision is exact and rounds an exact tie at digit 18 to even where the
    // rule says away from zero, but that only ever changes an even 17th digit to the odd one
    // above it (no carry), and the 17th digit plays no part in the rounding to 13, so the
    // digits used below are those of the rule.
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", first_rounding_digits - 1, magnitude);
    // buffer: d.dddddddddddddddde[+-]XX[X]
    std::uint64_t seventeen = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i <= first_rounding_digits; ++i) {
        seventeen =
            seventeen * 10 + static_cast<std::uint64_t>(buffer[static_cast<std::size_t>(i)] - '0');
    }
    const char* exponent_begin = buffer.data() + first_rounding_digits + 2;
    const bool exponent_negative = *exponent_begin == '-';
    int exponent = 0;
    std::from_chars(exponent_begin + 1, buffer.data() + std::strlen(buffer.data()), exponent);
    return round_to_kept(seventeen, exponent_negative ? -exponent : exponent);
}

// Whether the text of `rounded` reads back as the magnitude: digits below 2^53 over an exact
// power of ten make the correctly rounded reading of the decimal, so one division tells.
bool reads_back(const RoundedDigits& rounded, double magnitude) noexcept {
    const int scale = kept_digits - 1 - rounded.exponent;
    return scale >= 0 && scale < static_cast<int>(detail::exact_powers_of_ten.size()) &&
           static_cast<double>(rounded.digits) /
                   detail::exact_powers_of_ten[static_cast<std::size_t>(scale)] ==
               magnitude;
}

// Lays out the rounded digits with the sign, in fixed or exponent form.
void put_rounded(NumberText& text, const RoundedDigits& rounded, bool negative) noexcept {
    std::array<char, kept_digits> digits{};
    std::to_chars(digits.data(), digits.data() + digits.size(), rounded.digits);
    int significant = kept_digits;
    while (significant > 1 && digits[static_cast<std::size_t>(significant) - 1] == '0') {
        --significant;
    }
    const auto digit = [&](int i) { return digits[static_cast<std::size_t>(i)]; };
    const int x = rounded.exponent;
    std::size_t size = 0;
    const auto push = [&](char c) { text.chars[size++] = c; };
    // The sign leads both forms.
    if (negative) {
        push('-');
    }
    if (x < -4 || x >= kept_digits) {
        // Exponent form: at least three exponent digits, sign always written.
        push(digit(0));
        if (significant > 1) {
            push('.');
            for (int i = 1; i < significant; ++i) {
                push(digit(i));
            }
        }
        push('e');
        push(x < 0 ? '-' : '+');
        const int magnitude = x < 0 ? -x : x;
        push(static_cast<char>('0' + magnitude / 100));
        push(static_cast<char>('0' + magnitude / 10 % 10));
        push(static_cast<char>('0' + magnitude % 10));
    } else if (x >= 0) {
        // Fixed form at or above 1: x + 1 digits before the point.
        for (int i = 0; i <= x; ++i) {
            push(digit(i));
        }
        if (significant > x + 1) {
            push('.');
            for (int i = x + 1; i < significant; ++i) {
                push(digit(i));
            }
        }
    } else {
        // Fixed form below 1: "0.", then -x - 1 zeros before the digits.
        push('0');
        push('.');
        for (int i = x + 1; i < 0; ++i) {
            push('0');
        }
        for (int i = 0; i < significant; ++i) {
            push(digit(i));
        }
    }
    text.size = size;
}

}  // namespace

std::string number_to_text(std::int32_t value) {
    std::array<char, 12> buffer{};
    const auto printed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), printed.ptr};
}

NumberText number_text(double value) noexcept {
    NumberText text;
    // Infinities and NaNs have texts of their own.
    if (!std::isfinite(value)) {
        put_special_value(text, value);
        return text;
    }
    // Both zeros are "0", which reads as +0.
    if (value == 0.0) {
        put(text, "0");
        text.reads_back = !std::signbit(value);
        return text;
    }
    // A whole number of at most 13 digits is exact at 17 digits and at 13: its own digits, in
    // fixed notation. Counts and many amounts are such numbers.
    const double magnitude = std::fabs(value);
    if (magnitude < 1e13 && static_cast<double>(static_cast<std::int64_t>(value)) == value) {
        const auto printed = std::to_chars(text.chars.data(), text.chars.data() + text.chars.size(),
                                           static_cast<std::int64_t>(value));
        text.size = static_cast<std::size_t>(printed.ptr - text.chars.data());
        text.reads_back = true;
        return text;
    }
    RoundedDigits rounded{};
    if (!round_in_integers(magnitude, rounded)) {
        rounded = round_by_printf(magnitude);
    }
    put_rounded(text, rounded, std::signbit(value));
    text.reads_back = reads_back(rounded, magnitude);
    return text;
}

std::string number_to_text(double value) {
    return std::string(number_text(value).view());
}

}  // namespace pixtallo::engine
