/*
 * Checks that text_to_number reads the longest number at the start of a text and ignores the rest.
 * It skips leading blanks, takes one optional sign, then digits with an optional dot and an
 * optional exponent marked by e, E, d or D, in ASCII or full-width forms. Each case pairs a text
 * with the exact double it must give. The suites group the cases by form: ASCII, exponents, texts
 * with no number, full-width, invalid UTF-8 and the ends of the double range. A last test feeds in
 * a megabyte of digits.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "engine/convert.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine {
namespace {

// One case: the text read, the exact double expected, and a label that names the generated test.
struct TextCase {
    std::string text;
    double number;
    std::string label;
};

// GoogleTest prints a failing parameter through this, so the message shows only the quoted text
// and not the expected number or the label.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TextToNumber : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumber, ReadsTheLongestLeadingNumber) {
    const TextCase& c = GetParam();
    const double got = text_to_number(c.text);
    // EXPECT_EQ holds -0.0 and 0.0 equal, so only the signbit check below tells "-0" (which must
    // give -0.0) from "-" (which must give +0.0).
    EXPECT_EQ(got, c.number);
    EXPECT_EQ(std::signbit(got), std::signbit(c.number));
}

// The expected result where the decimal value is beyond the greatest finite double.
constexpr double inf = std::numeric_limits<double>::infinity();

// A character that cannot continue the number ends it, and the part read so far stands. So
// "1.#INF" is read as "1." and gives 1, and "0x10" stops at the x and gives 0.
INSTANTIATE_TEST_SUITE_P(
    AsciiForms, TextToNumber,
    testing::Values(
        TextCase{"5.2", 5.2, "Decimal"}, TextCase{".8", 0.8, "NoIntegerDigits"},
        TextCase{"8.", 8.0, "NoFractionDigits"}, TextCase{"-.5", -0.5, "NegativeNoIntegerDigits"},
        TextCase{" 12", 12.0, "LeadingBlank"}, TextCase{"\t12", 12.0, "LeadingTab"},
        TextCase{"\n\v\f\r12", 12.0, "LeadingControlBlanks"},
        TextCase{"12   ", 12.0, "TrailingBlanks"}, TextCase{"1 2", 1.0, "BlankEndsTheNumber"},
        TextCase{"+3", 3.0, "PlusSign"}, TextCase{"0005", 5.0, "LeadingZeros"},
        TextCase{"1,234", 1.0, "CommaEndsTheNumber"},
        TextCase{"1.2.3", 1.2, "SecondDotEndsTheNumber"},
        TextCase{"0x10", 0.0, "HexPrefixIsNotRead"}, TextCase{"-0", -0.0, "NegativeZero"},
        TextCase{"1.#INF", 1.0, "InfinityTextGivesOne"},
        TextCase{"-1.#IND", -1.0, "IndefiniteTextGivesMinusOne"},
        TextCase{"-1.#INF", -1.0, "NegativeInfinityTextGivesMinusOne"}),
    test::names_from(&TextCase::label));

// An exponent counts only if digits follow the marker, with at most one sign between. Otherwise
// the number ends before the marker: "1e+" gives 1, not 0.
INSTANTIATE_TEST_SUITE_P(Exponents, TextToNumber,
                         testing::Values(TextCase{"1e3", 1000.0, "LowerE"},
                                         TextCase{"1E+3", 1000.0, "UpperEAndPlus"},
                                         TextCase{"1d3", 1000.0, "LowerD"},
                                         TextCase{"1e0003", 1000.0, "LeadingZerosInExponent"},
                                         TextCase{"1D-3", 0.001, "UpperDAndMinus"},
                                         TextCase{"1e", 1.0, "EWithoutDigits"},
                                         TextCase{"1e+", 1.0, "ESignWithoutDigits"},
                                         TextCase{"1ex", 1.0, "ELetter"},
                                         TextCase{"1e-x", 1.0, "ESignLetter"},
                                         TextCase{"2.5e1x", 25.0, "TextAfterExponent"},
                                         TextCase{".5e1", 5.0, "NoIntegerDigitsWithExponent"},
                                         TextCase{"5.e-1", 0.5, "NoFractionDigitsWithExponent"}),
                         test::names_from(&TextCase::label));

// With no digit before the end, every case gives positive zero, even after a minus sign, and the
// signbit check holds that. "--3" and "- 5" show that one sign is allowed and that it must touch
// the digits.
INSTANTIATE_TEST_SUITE_P(
    NoNumberGivesPositiveZero, TextToNumber,
    testing::Values(TextCase{"", 0.0, "Empty"}, TextCase{"   ", 0.0, "Blanks"},
                    TextCase{"abc", 0.0, "Letters"}, TextCase{".", 0.0, "DotAlone"},
                    TextCase{"-", 0.0, "MinusAlone"}, TextCase{"+", 0.0, "PlusAlone"},
                    TextCase{"-.", 0.0, "MinusDot"}, TextCase{"--3", 0.0, "TwoMinuses"},
                    TextCase{"+-3", 0.0, "PlusMinus"}, TextCase{"- 5", 0.0, "BlankAfterSign"},
                    TextCase{"e5", 0.0, "ExponentAlone"}, TextCase{".e5", 0.0, "DotAndExponent"}),
    test::names_from(&TextCase::label));

// Full-width digits, dot, signs and exponent letters read like their ASCII forms. The ideographic
// blank skips like a leading blank. A full-width comma, an ideographic full stop or a middle dot
// ends the number, and any other character first gives 0.
INSTANTIATE_TEST_SUITE_P(FullWidthForms, TextToNumber,
                         testing::Values(TextCase{"１２．５", 12.5, "FullWidthDecimal"},
                                         TextCase{"１，２３４", 1.0, "FullWidthCommaEnds"},
                                         TextCase{"１２。５", 12.0, "IdeographicFullStopEnds"},
                                         TextCase{"\u3000５", 5.0, "IdeographicBlankFirst"},
                                         TextCase{"５米", 5.0, "UnitAfter"},
                                         TextCase{"约5", 0.0, "WordFirst"},
                                         TextCase{"￥100", 0.0, "YuanSignFirst"},
                                         TextCase{"＄100", 0.0, "FullWidthDollarFirst"},
                                         TextCase{"－３", -3.0, "FullWidthMinus"},
                                         TextCase{"＋．５", 0.5, "FullWidthPlusAndDot"},
                                         TextCase{"１ｅ３", 1000.0, "FullWidthLowerE"},
                                         TextCase{"１Ｄ－３", 0.001, "FullWidthUpperDAndMinus"},
                                         TextCase{"2ｄ2", 200.0, "MixedWidths"},
                                         TextCase{"\u3000\u3000 -1.5", -1.5, "MixedBlanksFirst"},
                                         TextCase{"☆5", 0.0, "StarFirst"},
                                         TextCase{"·5", 0.0, "MiddleDotFirst"},
                                         TextCase{"5·5", 5.0, "MiddleDotEnds"}),
                         test::names_from(&TextCase::label));

// Bytes that do not form valid UTF-8 count as one non-number character: first they give 0, after
// digits they end the number. The literals are split because "\xff5" would be read as a single hex
// escape. The NUL cases pass an explicit length so the string keeps the embedded NUL.
INSTANTIATE_TEST_SUITE_P(
    InvalidUtf8IsNotANumberCharacter, TextToNumber,
    testing::Values(TextCase{"\xff"
                             "5",
                             0.0, "StrayByteFirst"},
                    TextCase{"5\xff", 5.0, "StrayByteAfter"},
                    TextCase{"1\xef\xbc", 1.0,
                             "TruncatedFullWidthAtEnd"},  // truncated full-width digit at the end
                    TextCase{"\xef\xbc"
                             "5",
                             0.0, "TruncatedSequenceFirst"},  // truncated sequence, then a digit
                    TextCase{"\xc0\xb5", 0.0, "OverlongTwoBytes"},  // overlong encoding of "5"
                    TextCase{"\xe0\x80\xb5", 0.0, "OverlongThreeBytes"},  // overlong three-byte "5"
                    TextCase{"\xed\xa0\x80"
                             "1",
                             0.0, "Surrogate"},                           // a surrogate
                    TextCase{"1\xf4\x90\x80\x80", 1.0, "BeyondUnicode"},  // beyond U+10FFFF
                    TextCase{std::string("7\0"
                                         "8",
                                         3),
                             7.0, "NulAfterDigit"},
                    TextCase{std::string("\0"
                                         "8",
                                         2),
                             0.0, "NulFirst"}),
    test::names_from(&TextCase::label));

// Out-of-range values saturate. Too large gives ±inf, and too small gives zero with the sign kept.
// The exact limits are written as hex floats. A value just above half the least subnormal rounds
// up to that subnormal, and an exponent far past any range neither wraps nor fails.
INSTANTIATE_TEST_SUITE_P(
    RangeEnds, TextToNumber,
    testing::Values(
        TextCase{"1e400", inf, "Overflow"}, TextCase{"-1e400", -inf, "NegativeOverflow"},
        TextCase{"1e-400", 0.0, "Underflow"}, TextCase{"-1e-400", -0.0, "NegativeUnderflow"},
        TextCase{"1.7976931348623157e308", 0x1.fffffffffffffp+1023, "Greatest"},
        TextCase{"1.797693134862316e308", inf, "JustAboveGreatest"},
        TextCase{"4.9406564584124654e-324", 0x1p-1074, "LeastSubnormal"},
        TextCase{"2.4703282292062328e-324", 0x1p-1074,
                 "JustAboveHalfTheLeastSubnormal"},  // just above half the least
        TextCase{"2.2250738585072014e-308", 0x1p-1022, "LeastNormal"},
        TextCase{"1e99999999999999999999", inf, "HugeExponent"},
        TextCase{"0.00000000000000000000000000000000001e-300", 0.0, "TinyWithManyZeros"},
        TextCase{"0e99999", 0.0, "ZeroWithHugeExponent"},
        TextCase{"100000000000000000000000000000000000000000e300", inf, "ManyDigitsOverflow"},
        TextCase{"-000000000000000000000000000000000000000001e308", -1e308,
                 "LeadingZerosThenExponent"},
        TextCase{"１ｅ４００", inf, "FullWidthOverflow"}),
    test::names_from(&TextCase::label));

TEST(TextToNumberLongInput, ReadsAMegabyteOfDigits) {
    // 2^20 zeros ending in 7: the leading zeros add nothing, so the text reads as 7.
    std::string digits(1 << 20, '0');
    digits.back() = '7';
    EXPECT_EQ(text_to_number(digits), 7.0);
    // The 7 sits 2^20 places after the dot, about 7e-1048576, and that rounds to zero.
    EXPECT_EQ(text_to_number("0." + digits), 0.0);  // far below the least subnormal
    // Now the text is an integer of 2^20 digits, about 1e1048575, so it must give infinity.
    digits.front() = '1';
    EXPECT_EQ(text_to_number(digits), inf);
}

}  // namespace
}  // namespace pixtallo::engine
