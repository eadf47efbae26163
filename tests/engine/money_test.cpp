#include "engine/quote/money.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

#include "tests/test_names.hpp"

namespace pixtallo::engine::quote {
namespace {

struct FenCase {
    std::string text;
    std::optional<Fen> fen;
    std::string label;
};

void PrintTo(const FenCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TextToFen : public testing::TestWithParam<FenCase> {};

TEST_P(TextToFen, RoundsHalfAwayFromZeroAtTheFen) {
    EXPECT_EQ(text_to_fen(GetParam().text), GetParam().fen);
}

INSTANTIATE_TEST_SUITE_P(Fixed, TextToFen,
                         testing::Values(FenCase{"31449.6", 3144960, "WorkedExampleTotal"},
                                         FenCase{"24142", 2414200, "WorkedExampleCost"},
                                         FenCase{"0", 0, "Zero"}, FenCase{"-0", 0, "NegativeZero"},
                                         FenCase{"0.005", 1, "HalfFenUp"},
                                         FenCase{"-0.005", -1, "NegativeHalfFenAway"},
                                         FenCase{"0.00499999999999", 0, "JustBelowHalfFen"},
                                         FenCase{"-0.0049", 0, "NegativeBelowHalfFen"},
                                         FenCase{"30211.6864", 3021169, "FourDecimals"},
                                         FenCase{"25495.515", 2549552, "ThreeDecimalsHalfUp"},
                                         FenCase{"2.994999", 299, "JustBelowCarry"},
                                         FenCase{"2.995", 300, "CarryIntoTheYuan"},
                                         FenCase{".5", 50, "NoIntegerDigits"},
                                         FenCase{"5.", 500, "NoFractionDigits"},
                                         FenCase{"000012.30", 1230, "LeadingAndTrailingZeros"}),
                         test::names_from(&FenCase::label));

INSTANTIATE_TEST_SUITE_P(
    Exponent, TextToFen,
    testing::Values(FenCase{"1.5e+003", 150000, "PositiveExponent"},
                    FenCase{"1.234e-002", 1, "NegativeExponent"}, FenCase{"5e-003", 1, "HalfFen"},
                    FenCase{"4.999999999999e-003", 0, "JustBelowHalfFen"},
                    FenCase{"-5e-003", -1, "NegativeHalfFen"},
                    FenCase{"1.152825909544e+011", 11528259095440, "LargeValue"},
                    FenCase{"1e-999999999999999999999", 0, "HugeNegativeExponent"}),
    test::names_from(&FenCase::label));

// The limit is 10^12 yuan after rounding; half a fen below it rounds onto it.
INSTANTIATE_TEST_SUITE_P(
    Range, TextToFen,
    testing::Values(FenCase{"999999999999.994", 99999999999999, "JustBelowTheLimit"},
                    FenCase{"-999999999999.994", -99999999999999, "NegativeJustBelowTheLimit"},
                    FenCase{"999999999999.995", std::nullopt, "RoundsOntoTheLimit"},
                    FenCase{"1e+012", std::nullopt, "AtTheLimit"},
                    FenCase{"-1e+012", std::nullopt, "NegativeAtTheLimit"},
                    FenCase{"2.251613105643e+018", std::nullopt, "FarAboveTheLimit"},
                    FenCase{"1e+999999999999999999999", std::nullopt, "HugeExponent"},
                    FenCase{"123456789012.345", 12345678901235, "TwelveDigitsHalfUp"}),
    test::names_from(&FenCase::label));

// More digits than a reading keeps: the dropped ones lie below the fen's rounding digit.
INSTANTIATE_TEST_SUITE_P(
    ManyDigits, TextToFen,
    testing::Values(FenCase{"0.004" + std::string(45, '9'), 0, "JustBelowHalfFen"},
                    FenCase{"0.005" + std::string(44, '0') + "1", 1, "JustAboveHalfFen"},
                    FenCase{"-0.005" + std::string(44, '0'), -1, "NegativeHalfFen"},
                    FenCase{"999999999999.994" + std::string(40, '9'), 99999999999999,
                            "JustBelowTheLimit"},
                    FenCase{"999999999999.995" + std::string(40, '0'), std::nullopt,
                            "RoundsOntoTheLimit"},
                    FenCase{std::string(45, '1'), std::nullopt, "FortyFiveDigitYuan"},
                    FenCase{"0." + std::string(50, '0') + "7", 0, "FarBelowAFen"}),
    test::names_from(&FenCase::label));

INSTANTIATE_TEST_SUITE_P(NotANumber, TextToFen,
                         testing::Values(FenCase{"1.#INF", std::nullopt, "Infinity"},
                                         FenCase{"-1.#INF", std::nullopt, "NegativeInfinity"},
                                         FenCase{"-1.#IND", std::nullopt, "Indefinite"},
                                         FenCase{"1.#QNAN", std::nullopt, "QuietNaN"},
                                         FenCase{"", std::nullopt, "Empty"},
                                         FenCase{"-", std::nullopt, "MinusAlone"},
                                         FenCase{".", std::nullopt, "DotAlone"},
                                         FenCase{"12abc", std::nullopt, "TextAfter"},
                                         FenCase{" 12", std::nullopt, "LeadingBlank"},
                                         FenCase{"12 ", std::nullopt, "TrailingBlank"},
                                         FenCase{"1.2.3", std::nullopt, "TwoDots"},
                                         FenCase{"1e5", std::nullopt, "ExponentWithoutSign"},
                                         FenCase{"1e+", std::nullopt, "ExponentWithoutDigits"},
                                         FenCase{"1e+5x", std::nullopt, "TextAfterExponent"},
                                         FenCase{"--1", std::nullopt, "TwoMinuses"},
                                         FenCase{"１２", std::nullopt, "FullWidthDigits"}),
                         test::names_from(&FenCase::label));

struct ProductCase {
    int factor;
    std::string a;
    std::string b;
    std::optional<Fen> fen;
    std::string label;
};

void PrintTo(const ProductCase& c, std::ostream* os) {
    *os << c.factor << " x " << c.a << " x " << c.b;
}

class ProductToFen : public testing::TestWithParam<ProductCase> {};

TEST_P(ProductToFen, RoundsTheExactProductOnce) {
    const ProductCase& c = GetParam();
    EXPECT_EQ(product_to_fen(c.factor, c.a, c.b), c.fen);
}

// 24.375 x 75 = 1828.125 exactly; through a double 0.1 x 3 would not be 0.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductToFen,
    testing::Values(ProductCase{2, "5.12", "30", 30720, "FrameLengths"},
                    ProductCase{1, "24.375", "75", 182813, "HalfFenUp"},
                    ProductCase{1, "-24.375", "75", -182813, "NegativeAmountHalfFenAway"},
                    ProductCase{-1, "24.375", "75", -182813, "NegativeFactorHalfFenAway"},
                    ProductCase{1, "0.1", "3", 30, "TenthTimesThree"},
                    ProductCase{2, "0.0025", "1", 1, "DoubledToHalfFen"},
                    ProductCase{2, "0.0024999", "1", 0, "DoubledJustBelowHalfFen"},
                    ProductCase{1, "1.5e+003", "2e-003", 300, "ExponentForms"},
                    ProductCase{1, "0", "1e+300", 0, "ZeroTimesHuge"},
                    ProductCase{1, "999999.999999", "1000000", 99999999999900, "JustBelowTheLimit"},
                    ProductCase{1, "1e+006", "1e+006", std::nullopt, "AtTheLimit"},
                    ProductCase{2, "5e+011", "1", std::nullopt, "DoubledToTheLimit"},
                    ProductCase{1, "1.#INF", "2", std::nullopt, "Infinity"},
                    ProductCase{1, "2", "", std::nullopt, "EmptyText"}),
    test::names_from(&ProductCase::label));

// Amounts of up to 19 digits are multiplied in 128 bits, 20 and more digit by digit. Two 19-digit
// amounts make a product near 2^128 that must not wrap when it is scaled to fen:
// 8002898217932433344 x 425198918759772974 x 100 is 2^128 + 73050996294144.
INSTANTIATE_TEST_SUITE_P(
    SixtyFourBitEdge, ProductToFen,
    testing::Values(
        ProductCase{1, "8002898217932433344", "425198918759772974", std::nullopt,
                    "WrapsPastTwoTo128"},
        ProductCase{1, "-8002898217932433344", "425198918759772974", std::nullopt, "NegativeWraps"},
        ProductCase{2, "4001449108966216672", "425198918759772974", std::nullopt, "DoubledWraps"},
        ProductCase{1, "800289821793243334.4", "4251989187597729740", std::nullopt,
                    "OneDecimalWraps"},
        ProductCase{2, "9999999999999999999", "9999999999999999999", std::nullopt,
                    "LargestShortAmounts"},
        ProductCase{1, "9999999999999999999", "0.000000000000000001", 1000, "LargestTimesSmallest"},
        ProductCase{2, "9999999999999999999", "0.00000000000000005", 100000,
                    "DoubledRoundsUpToAWholeYuan"},
        ProductCase{1, "999999999999.9949999", "1", 99999999999999, "NineteenDigitsBelowTheLimit"},
        ProductCase{1, "99999999999999.99999", "0.01", std::nullopt, "NineteenDigitsOntoTheLimit"},
        ProductCase{1, "9223372036854775807", "0.00000000001", 9223372037, "LargestSignedTimes"},
        ProductCase{1, "18446744073709551616", "0.00000001", 18446744073710, "TwentyDigits"}),
    test::names_from(&ProductCase::label));

// Exponents beyond any integer type still add up exactly: one amount's may cancel the other's.
INSTANTIATE_TEST_SUITE_P(
    ExponentsThatCancel, ProductToFen,
    testing::Values(ProductCase{1, "1e+2000000000", "1e-1999999999", 1000, "TenDigitExponents"},
                    ProductCase{1, "5e-1000000001", "1e+1000000000", 50, "DownToHalfAYuan"},
                    ProductCase{2, "1e+99999999999999999999", "1e-99999999999999999998", 2000,
                                "TwentyDigitExponents"},
                    ProductCase{1, "1e+99999999999999999999", "1e-99999999999999999987",
                                std::nullopt, "TwentyDigitExponentsLeaveTheRange"},
                    ProductCase{1, "1.5e+000000000000000000000003", "1", 150000,
                                "LeadingZerosInTheExponent"}),
    test::names_from(&ProductCase::label));

// Short amounts take a path of their own; twenty leading zeros send the same value down the
// general one. Both must agree everywhere, at the rounding edges and the range limit included.
std::string random_amount(std::mt19937_64& random) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const std::size_t digits = 1 + random() % 19;
    const std::size_t point = random() % (digits + 1);
    for (std::size_t i = 0; i < digits; ++i) {
        if (i == point && i > 0) {
            text += '.';
        }
        // Mostly 9s, 0s and 5s, so that halves and carries across the fen come up often.
        const char* const pool = "9905512345678";
        text += pool[random() % 13];
    }
    return text;
}

std::string with_leading_zeros(const std::string& amount) {
    const std::size_t sign = amount.starts_with('-') ? 1 : 0;
    return amount.substr(0, sign) + std::string(20, '0') + amount.substr(sign);
}

TEST(MoneyPaths, ShortAndLongFormsOfOneAmountAgree) {
    std::mt19937_64 random(2026);
    for (int i = 0; i < 200000; ++i) {
        const std::string a = random_amount(random);
        const std::string b = random_amount(random);
        ASSERT_EQ(text_to_fen(a), text_to_fen(with_leading_zeros(a))) << a;
        for (const int factor : {1, 2}) {
            ASSERT_EQ(product_to_fen(factor, a, b),
                      product_to_fen(factor, with_leading_zeros(a), b))
                << factor << " x " << a << " x " << b;
        }
    }
}

TEST(FenToText, TwoDecimalsWithAndWithoutGrouping) {
    const struct {
        Fen amount;
        std::string plain;
        std::string grouped;
    } cases[] = {
        {3144960, "31449.60", "31,449.60"},
        {730760, "7307.60", "7,307.60"},
        {-5, "-0.05", "-0.05"},
        {0, "0.00", "0.00"},
        {100000, "1000.00", "1,000.00"},
        {99999, "999.99", "999.99"},
        {-123456789, "-1234567.89", "-1,234,567.89"},
        {99999999999999, "999999999999.99", "999,999,999,999.99"},
        {std::numeric_limits<Fen>::min(), "-92233720368547758.08", "-92,233,720,368,547,758.08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fen_to_text(c.amount), c.plain);
        EXPECT_EQ(fen_to_grouped_text(c.amount), c.grouped);
    }
}

TEST(FenToText, ReadsBackAsTheSameFen) {
    for (Fen amount : {Fen{1}, Fen{-1}, Fen{10}, Fen{3144960}, -fen_limit + 1, fen_limit - 1}) {
        EXPECT_EQ(text_to_fen(fen_to_text(amount)), amount);
    }
}

}  // namespace
}  // namespace pixtallo::engine::quote
