// The one decimal reader: what each set of forms accepts, and the digits and exponent it reads.

#include "engine/decimal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/round_half_away.hpp"

namespace pixtallo::engine {
namespace {

constexpr DecimalForms plain{};
constexpr DecimalForms money{.exponent = true};
constexpr DecimalForms typed{.full_width = true, .blanks_around = true};
constexpr DecimalForms signed_typed{.plus_sign = true, .full_width = true, .blanks_around = true};

struct Reading {
    bool negative;
    std::uint64_t digits;
    std::int64_t exponent;
};

TEST(Decimal, ReadsSignDigitsAndExponent) {
    const struct {
        const char* text;
        DecimalForms forms;
        std::optional<Reading> read;
    } cases[] = {
        {"31449.60", plain, Reading{false, 3144960, -2}},
        {"-0.05", plain, Reading{true, 5, -2}},
        {"-0", plain, Reading{true, 0, 0}},
        {"007", plain, Reading{false, 7, 0}},  // leading zeros hold no digit
        {"5.", plain, Reading{false, 5, 0}},
        {".5", plain, Reading{false, 5, -1}},
        {"1.5e+003", money, Reading{false, 15, 2}},
        {"1.234e-002", money, Reading{false, 1234, -5}},
        {"１３．５", typed, Reading{false, 135, -1}},
        {"－２", typed, Reading{true, 2, 0}},
        {"\u3000 13\r\n", typed, Reading{false, 13, 0}},
        {"＋２", signed_typed, Reading{false, 2, 0}},
        {"+2", signed_typed, Reading{false, 2, 0}},
        // Each caller's forms decide the rest.
        {"+2", typed, std::nullopt},
        {"1.5e+003", plain, std::nullopt},
        {"1e3", money, std::nullopt},  // number_to_text writes the exponent's sign
        {"1E+3", money, std::nullopt},
        {"1e+", money, std::nullopt},
        {"1e+5x", money, std::nullopt},
        {"１３", plain, std::nullopt},
        {" 13", plain, std::nullopt},
        {"13 ", money, std::nullopt},
        // No digit, or more than the grammar holds.
        {"", typed, std::nullopt},
        {"\u3000", typed, std::nullopt},
        {".", plain, std::nullopt},
        {"-", plain, std::nullopt},
        {"1.2.3", plain, std::nullopt},
        {"--1", plain, std::nullopt},
        {"1 000", typed, std::nullopt},
        {"- 5", typed, std::nullopt},
        {"1,500", typed, std::nullopt},
        {"1.#INF", money, std::nullopt},
    };
    for (const auto& [text, forms, read] : cases) {
        const std::optional<Decimal> d = read_decimal(text, forms);
        ASSERT_EQ(d.has_value(), read.has_value()) << '"' << text << '"';
        if (!d) {
            continue;
        }
        EXPECT_EQ(d->negative, read->negative) << text;
        EXPECT_TRUE(d->digits == read->digits) << text;
        EXPECT_EQ(d->exponent, read->exponent) << text;
        EXPECT_FALSE(d->overflow) << text;
    }
}

TEST(Decimal, KeepsTheWrittenMantissaAndExponentForAnExactReading) {
    const std::optional<Decimal> d = read_decimal("-0012.50e-007", money);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mantissa, "0012.50");
    EXPECT_EQ(d->exponent_text, "-007");
    EXPECT_EQ(read_decimal("12", money)->exponent_text, "");
}

TEST(Decimal, TooManyDigitsAreDroppedTowardZeroAndFlagged) {
    const std::string forty_ones(40, '1');
    const std::optional<Decimal> d = read_decimal(forty_ones, plain);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->overflow);
    EXPECT_EQ(d->exponent, 2);
    Wide ones = 0;
    for (int i = 0; i < max_decimal_digits; ++i) {
        ones = ones * 10 + 1;
    }
    EXPECT_TRUE(d->digits == ones);
    // Dropped zeros lose nothing, before the point or after it.
    const std::optional<Decimal> zeros = read_decimal("1" + std::string(45, '0'), plain);
    ASSERT_TRUE(zeros);
    EXPECT_FALSE(zeros->overflow);
    EXPECT_EQ(zeros->exponent, 45 - (max_decimal_digits - 1));
    EXPECT_FALSE(read_decimal("1." + std::string(45, '0'), plain)->overflow);
}

TEST(Decimal, AnExponentBeyondAnyAmountSaturates) {
    for (const char* text : {"1e+999999999999999999999", "1e-999999999999999999999"}) {
        const std::optional<Decimal> d = read_decimal(text, money);
        ASSERT_TRUE(d) << text;
        EXPECT_TRUE(d->overflow) << text;
        EXPECT_EQ(d->exponent, text[2] == '-' ? -decimal_exponent_limit : decimal_exponent_limit);
    }
    EXPECT_FALSE(read_decimal("1e-99999999999999999", money)->overflow);  // just inside
}

TEST(RoundHalfAway, RoundsHalfUpOnAMagnitudeAtEveryWidth) {
    const Wide ten_to_20 = static_cast<Wide>(10'000'000'000'000'000'000U) * 10;
    const struct {
        Wide magnitude;
        int power;
        Wide rounded;
    } cases[] = {
        {149, 2, 1},
        {150, 2, 2},
        {5, 0, 5},
        {4, 1, 0},
        {5, 1, 1},
        // Past 64 bits, and past the powers a 64-bit division takes.
        {ten_to_20 * 5 - 1, 21, 0},
        {ten_to_20 * 5, 21, 1},
        {ten_to_20 * 15, 21, 2},
        {ten_to_20 * (ten_to_20 / 100), 39, 0},  // below a tenth of the power
        {ten_to_20 * (ten_to_20 / 100), 38, 1},
    };
    for (const auto& [magnitude, power, rounded] : cases) {
        EXPECT_TRUE(divide_by_power_of_ten_half_away_from_zero(magnitude, power) == rounded)
            << "power " << power;
    }
}

}  // namespace
}  // namespace pixtallo::engine
