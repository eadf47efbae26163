// A 报价单's item lines: 金额 = 数量 × 单价 exactly from the texts, rounded once at the fen, and
// every problem of every line named at once.

#include "engine/quote/item_line.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/test_names.hpp"

namespace pixtallo::engine::quote {
namespace {

struct AmountCase {
    const char* name;
    const char* quantity;
    const char* unit_price;
    Fen amount;
    const char* printed_quantity;
};

class LineAmount : public testing::TestWithParam<AmountCase> {};

TEST_P(LineAmount, IsTheExactProductRoundedAtTheFen) {
    const AmountCase& c = GetParam();
    const std::vector<ItemLine> lines = {{"接收卡", "", c.quantity, "张", c.unit_price}};
    std::vector<EntryProblem> problems;
    const std::vector<PricedLine> priced = price_lines(lines, problems);
    ASSERT_TRUE(problems.empty()) << problems.front().message;
    ASSERT_EQ(priced.size(), 1u);
    EXPECT_EQ(priced[0].amount, c.amount);
    EXPECT_EQ(priced[0].quantity, c.printed_quantity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineAmount,
    testing::Values(
        AmountCase{"whole_count", "26", "85", 221'000, "26"},
        AmountCase{"blank_quantity_is_one", " ", "3000", 300'000, "1"},
        AmountCase{"square_metres", "11.232", "160", 179'712, "11.232"},
        // 0.005 exactly: a double product would give 0.00499999... and round down.
        AmountCase{"half_a_fen_rounds_up", "0.5", "0.01", 1, "0.5"},
        AmountCase{"half_a_fen_of_a_discount_rounds_away", "0.5", "-0.01", -1, "0.5"},
        AmountCase{"just_below_half_a_fen", "0.4999999999999999999999", "0.01", 0,
                   "0.4999999999999999999999"},
        AmountCase{"many_digits_take_the_exact_path", "1.00000000000000000001", "1000000", 100'000'000,
                   "1.00000000000000000001"},
        AmountCase{"full_width_as_typed", "２６", "－８５", -221'000, "26"},
        AmountCase{"discount", "1", "-500", -50'000, "1"}),
    test::names_from(&AmountCase::name));

TEST(ItemLines, EveryProblemOfEveryLineIsNamedAtOnce) {
    const std::vector<ItemLine> lines = {
        {"", "", "2", "", ""},             // 数量 without a name
        {"接收卡", "", "二十", "张", "85"},  // 数量 in words
        {"安装", "", "", "", ""},          // a name without a 单价
        {"运输", "", "1", "项", "8百"},
        {},                                // empty lines are none
        {"", "", "", "", "-500"}};
    std::vector<EntryProblem> problems;
    const std::vector<PricedLine> priced = price_lines(lines, problems);
    EXPECT_TRUE(priced.empty());
    std::vector<std::string> fields;
    for (const EntryProblem& problem : problems) {
        fields.push_back(problem.field);
        EXPECT_NE(problem.message.find(problem.field), std::string::npos) << problem.message;
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"明细1名称", "明细1单价", "明细2数量",
                                                "明细3单价", "明细4单价", "明细6名称"}));
    EXPECT_EQ(problems[2].message, "明细2数量“二十”不是数字，请填写如 26 或 11.232，或留空表示 1。");
}

TEST(ItemLines, ThirteenFilledLinesAreOneTooMany) {
    std::vector<ItemLine> lines(max_item_lines + 4);  // three empty lines between do not count
    for (std::size_t i = 0; i < lines.size(); i += (i == 4 ? 4 : 1)) {
        lines[i] = lump_sum("项目" + std::to_string(i), "1");
    }
    std::vector<EntryProblem> problems;
    price_lines(lines, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, "明细");
    EXPECT_EQ(problems[0].message, "明细最多 12 行，现有 13 行：请合并或删去几行。");
    lines.pop_back();
    problems.clear();
    EXPECT_EQ(price_lines(lines, problems).size(), 12u);
    EXPECT_TRUE(problems.empty());
}

TEST(ItemLines, AnAmountBeyondRangeIsRefused) {
    const std::vector<ItemLine> lines = {{"屏", "", "1000000", "块", "1000000"}};
    std::vector<EntryProblem> problems;
    EXPECT_TRUE(price_lines(lines, problems).empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, "明细1单价");
}

}  // namespace
}  // namespace pixtallo::engine::quote
