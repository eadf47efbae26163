// How much of a text the lenient reading takes, and whether it takes it whole.

#include <gtest/gtest.h>
#include <string>

#include "engine/convert.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine {
namespace {

struct PrefixCase {
    std::string text;
    std::size_t length;  // bytes text_to_number reads
    bool whole;
    std::string label;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class NumberPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(NumberPrefix, MeasuresWhatTextToNumberReads) {
    const PrefixCase& c = GetParam();
    EXPECT_EQ(number_prefix_length(c.text), c.length);
    EXPECT_EQ(is_read_whole(c.text), c.whole);
}

INSTANTIATE_TEST_SUITE_P(WholeNumbers, NumberPrefix,
                         testing::Values(PrefixCase{"5.2", 3, true, "Decimal"},
                                         PrefixCase{" \t5.2", 5, true, "LeadingBlanks"},
                                         PrefixCase{"8.", 2, true, "NoFractionDigits"},
                                         PrefixCase{".5", 2, true, "NoIntegerDigits"},
                                         PrefixCase{"+.5", 3, true, "PlusAndNoIntegerDigits"},
                                         PrefixCase{"-0", 2, true, "NegativeZero"},
                                         PrefixCase{"1e5", 3, true, "Exponent"},
                                         PrefixCase{"1.e-5", 5, true, "NegativeExponent"},
                                         PrefixCase{"1D+05", 5, true, "UpperDExponent"},
                                         PrefixCase{"1e400", 5, true, "Overflow"}),
                         test::names_from(&PrefixCase::label));

// Blanks after the number change nothing, and a blank field gives no number at all.
INSTANTIATE_TEST_SUITE_P(BlanksAreWhole, NumberPrefix,
                         testing::Values(PrefixCase{"", 0, true, "Empty"},
                                         PrefixCase{"   ", 0, true, "Blanks"},
                                         PrefixCase{"\u3000", 0, true, "IdeographicBlank"},
                                         PrefixCase{"5.2 ", 3, true, "TrailingBlank"},
                                         PrefixCase{"5.2\r\n", 3, true, "TrailingLineEnd"},
                                         PrefixCase{"5.2\u3000 ", 3, true, "TrailingMixedBlanks"}),
                         test::names_from(&PrefixCase::label));

INSTANTIATE_TEST_SUITE_P(
    TextLeftOver, NumberPrefix,
    testing::Values(PrefixCase{"1,500", 1, false, "Comma"}, PrefixCase{"5.2m", 3, false, "Unit"},
                    PrefixCase{"abc", 0, false, "Letters"},
                    PrefixCase{" abc", 0, false, "BlankThenLetters"},
                    PrefixCase{"1 2", 1, false, "BlankBetweenDigits"},
                    PrefixCase{"1.2.3", 3, false, "SecondDot"},
                    PrefixCase{"-", 0, false, "MinusAlone"}, PrefixCase{".", 0, false, "DotAlone"},
                    PrefixCase{"- 5", 0, false, "BlankAfterSign"},
                    PrefixCase{"0x10", 1, false, "HexPrefix"},
                    // An exponent letter without digits is not part of the number.
                    PrefixCase{"1e", 1, false, "EWithoutDigits"},
                    PrefixCase{"1e+", 1, false, "ESignWithoutDigits"},
                    PrefixCase{"2.5e1x", 5, false, "LetterAfterExponent"},
                    PrefixCase{"1.#INF", 2, false, "InfinityText"},
                    PrefixCase{std::string("7\0", 2), 1, false, "NulAfterDigit"}),
    test::names_from(&PrefixCase::label));

INSTANTIATE_TEST_SUITE_P(FullWidthForms, NumberPrefix,
                         testing::Values(PrefixCase{"１２．５", 12, true, "FullWidthDecimal"},
                                         PrefixCase{"\u3000５", 6, true, "IdeographicBlankFirst"},
                                         PrefixCase{"１Ｄ－３", 12, true, "FullWidthExponent"},
                                         PrefixCase{"５米", 3, false, "UnitAfter"},
                                         PrefixCase{"１，２３４", 3, false, "FullWidthComma"},
                                         PrefixCase{"12。5", 2, false, "IdeographicFullStop"},
                                         PrefixCase{"约5", 0, false, "WordFirst"},
                                         PrefixCase{"１ｅ", 3, false, "FullWidthEWithoutDigits"}),
                         test::names_from(&PrefixCase::label));

INSTANTIATE_TEST_SUITE_P(InvalidUtf8IsLeftOver, NumberPrefix,
                         testing::Values(PrefixCase{"5\xff", 1, false, "StrayByte"},
                                         PrefixCase{"1\xef\xbc", 1, false,
                                                    "TruncatedFullWidth"},  // truncated digit
                                         PrefixCase{"\xc0\xb5", 0, false, "Overlong"}),
                         test::names_from(&PrefixCase::label));  // overlong "5"

}  // namespace
}  // namespace pixtallo::engine
