#include "engine/quote/capital_numerals.hpp"

#include <gtest/gtest.h>
#include <string>

#include "tests/test_names.hpp"
namespace pixtallo::engine::quote {
namespace {

struct CapitalsCase {
    std::string amount;
    std::string capitals;
};

void PrintTo(const CapitalsCase& c, std::ostream* os) {
    *os << '"' << c.amount << '"';
}

// "15" is named "15_yuan": a name of digits alone would read as a case's number.
const auto capitals_case_names = test::names_from([](const CapitalsCase& c) {
    return c.amount.empty() ? std::string("Empty") : c.amount + " yuan";
});

class CapitalNumerals : public testing::TestWithParam<CapitalsCase> {};

TEST_P(CapitalNumerals, WritesTheAmountInCapitals) {
    EXPECT_EQ(capital_numerals(GetParam().amount), GetParam().capitals);
}

INSTANTIATE_TEST_SUITE_P(Quotes, CapitalNumerals,
                         testing::Values(CapitalsCase{"31449.6", "叁万壹仟肆佰肆拾玖元陆角整"},
                                         CapitalsCase{"30211.6864", "叁万零贰佰壹拾壹元陆角玖分"},
                                         CapitalsCase{"107000.53", "壹拾万柒仟元伍角叁分"},
                                         CapitalsCase{"1.5e+003", "壹仟伍佰元整"}),
                         capitals_case_names);

// 10..19 keep their 壹; zeros at the end of the yuan write nothing.
INSTANTIATE_TEST_SUITE_P(
    WholeYuan, CapitalNumerals,
    testing::Values(CapitalsCase{"1", "壹元整"}, CapitalsCase{"15", "壹拾伍元整"},
                    CapitalsCase{"10", "壹拾元整"}, CapitalsCase{"100", "壹佰元整"},
                    CapitalsCase{"60000", "陆万元整"}, CapitalsCase{"100000", "壹拾万元整"},
                    CapitalsCase{"120000000", "壹亿贰仟万元整"},
                    CapitalsCase{"1000000000", "壹拾亿元整"}),
    capitals_case_names);

// One 零 per run of zeros between non-zero digits, in every position and across 万 and 亿; none
// for zeros that only end a group before a non-zero 仟.
INSTANTIATE_TEST_SUITE_P(
    Zeros, CapitalNumerals,
    testing::Values(
        CapitalsCase{"1005", "壹仟零伍元整"}, CapitalsCase{"1050", "壹仟零伍拾元整"},
        CapitalsCase{"1500", "壹仟伍佰元整"}, CapitalsCase{"10010", "壹万零壹拾元整"},
        CapitalsCase{"10001", "壹万零壹元整"}, CapitalsCase{"11000", "壹万壹仟元整"},
        CapitalsCase{"101000", "壹拾万壹仟元整"}, CapitalsCase{"100100", "壹拾万零壹佰元整"},
        CapitalsCase{"1010000", "壹佰零壹万元整"}, CapitalsCase{"1001000", "壹佰万壹仟元整"},
        CapitalsCase{"10000100", "壹仟万零壹佰元整"}, CapitalsCase{"100010000", "壹亿零壹万元整"},
        CapitalsCase{"100001000", "壹亿零壹仟元整"}, CapitalsCase{"110000000", "壹亿壹仟万元整"},
        CapitalsCase{"100000001000", "壹仟亿零壹仟元整"},
        CapitalsCase{"1010101010.1", "壹拾亿壹仟零壹拾万壹仟零壹拾元壹角整"},
        CapitalsCase{"200000000.01", "贰亿元零壹分"}),
    capitals_case_names);

// A zero 元 before a non-zero 角 writes no 零; a zero 角 before a non-zero 分 does.
INSTANTIATE_TEST_SUITE_P(JiaoAndFen, CapitalNumerals,
                         testing::Values(CapitalsCase{"1680.32", "壹仟陆佰捌拾元叁角贰分"},
                                         CapitalsCase{"10.5", "壹拾元伍角整"},
                                         CapitalsCase{"1.05", "壹元零伍分"},
                                         CapitalsCase{"0.5", "伍角整"},
                                         CapitalsCase{"0.05", "伍分"},
                                         CapitalsCase{"0.56", "伍角陆分"}),
                         capitals_case_names);

INSTANTIATE_TEST_SUITE_P(
    RoundingAndSign, CapitalNumerals,
    testing::Values(CapitalsCase{"0", "零元整"}, CapitalsCase{"0.004999", "零元整"},
                    CapitalsCase{"-0.004", "零元整"}, CapitalsCase{"0.005", "壹分"},
                    CapitalsCase{"-0.005", "负壹分"}, CapitalsCase{"0.995", "壹元整"},
                    CapitalsCase{"2.999", "叁元整"},
                    CapitalsCase{"-1234.5", "负壹仟贰佰叁拾肆元伍角整"},
                    CapitalsCase{"-100000.06", "负壹拾万元零陆分"}),
    capitals_case_names);

INSTANTIATE_TEST_SUITE_P(
    RangeLimit, CapitalNumerals,
    testing::Values(CapitalsCase{"999999999999.994",
                                 "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
                    CapitalsCase{"-999999999999.99",
                                 "负玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
                    CapitalsCase{"999999999999.995", "超出范围"},
                    CapitalsCase{"1e+012", "超出范围"}, CapitalsCase{"-1e+012", "超出范围"},
                    CapitalsCase{"1.#INF", "超出范围"}, CapitalsCase{"-1.#INF", "超出范围"},
                    CapitalsCase{"-1.#IND", "超出范围"}, CapitalsCase{"", "超出范围"}),
    capitals_case_names);

TEST(CapitalNumeralsOfFen, MatchTheTextFormAndStopAtTheLimit) {
    EXPECT_EQ(capital_numerals(Fen{3144960}), "叁万壹仟肆佰肆拾玖元陆角整");
    EXPECT_EQ(capital_numerals(Fen{-1}), "负壹分");
    EXPECT_EQ(capital_numerals(fen_limit - 1), capital_numerals("999999999999.99"));
    EXPECT_EQ(capital_numerals(fen_limit), out_of_range_text);
    EXPECT_EQ(capital_numerals(-fen_limit), out_of_range_text);
}

}  // namespace
}  // namespace pixtallo::engine::quote
