// How much of a text the lenient reading takes, and whether it takes it whole.

#include <gtest/gtest.h>
#include <string>

#include "engine/convert.hpp"

namespace pixtallo::engine {
namespace {

struct PrefixCase {
    std::string text;
    std::size_t length;  // bytes text_to_number reads
    bool whole;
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
                         testing::Values(PrefixCase{"5.2", 3, true}, PrefixCase{" \t5.2", 5, true},
                                         PrefixCase{"8.", 2, true}, PrefixCase{".5", 2, true},
                                         PrefixCase{"+.5", 3, true}, PrefixCase{"-0", 2, true},
                                         PrefixCase{"1e5", 3, true}, PrefixCase{"1.e-5", 5, true},
                                         PrefixCase{"1D+05", 5, true},
                                         PrefixCase{"1e400", 5, true}));

// Blanks after the number change nothing, and a blank field gives no number at all.
INSTANTIATE_TEST_SUITE_P(BlanksAreWhole, NumberPrefix,
                         testing::Values(PrefixCase{"", 0, true}, PrefixCase{"   ", 0, true},
                                         PrefixCase{"\u3000", 0, true}, PrefixCase{"5.2 ", 3, true},
                                         PrefixCase{"5.2\r\n", 3, true},
                                         PrefixCase{"5.2\u3000 ", 3, true}));

INSTANTIATE_TEST_SUITE_P(
    TextLeftOver, NumberPrefix,
    testing::Values(PrefixCase{"1,500", 1, false}, PrefixCase{"5.2m", 3, false},
                    PrefixCase{"abc", 0, false}, PrefixCase{" abc", 0, false},
                    PrefixCase{"1 2", 1, false}, PrefixCase{"1.2.3", 3, false},
                    PrefixCase{"-", 0, false}, PrefixCase{".", 0, false},
                    PrefixCase{"- 5", 0, false}, PrefixCase{"0x10", 1, false},
                    // An exponent letter without digits is not part of the number.
                    PrefixCase{"1e", 1, false}, PrefixCase{"1e+", 1, false},
                    PrefixCase{"2.5e1x", 5, false}, PrefixCase{"1.#INF", 2, false},
                    PrefixCase{std::string("7\0", 2), 1, false}));

INSTANTIATE_TEST_SUITE_P(
    FullWidthForms, NumberPrefix,
    testing::Values(PrefixCase{"１２．５", 12, true}, PrefixCase{"\u3000５", 6, true},
                    PrefixCase{"１Ｄ－３", 12, true}, PrefixCase{"５米", 3, false},
                    PrefixCase{"１，２３４", 3, false}, PrefixCase{"12。5", 2, false},
                    PrefixCase{"约5", 0, false}, PrefixCase{"１ｅ", 3, false}));

INSTANTIATE_TEST_SUITE_P(InvalidUtf8IsLeftOver, NumberPrefix,
                         testing::Values(PrefixCase{"5\xff", 1, false},
                                         PrefixCase{"1\xef\xbc", 1, false},   // truncated digit
                                         PrefixCase{"\xc0\xb5", 0, false}));  // overlong "5"

}  // namespace
}  // namespace pixtallo::engine
