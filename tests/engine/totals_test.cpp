// The 报价单's totals in fen: item lines, tax half up at the fen, the capitals of the figure payable,
// the margin on 合计 before tax, and the entries that stop a sheet.

#include "engine/quote/totals.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "tests/test_names.hpp"

namespace pixtallo::engine::quote {
namespace {

// The worked example's 总价 31449.60 and 成本 24142.00; the rest of the quote plays no part.
Quote screen(Fen total = 3'144'960, Fen cost = 2'414'200) {
    Quote quote{};
    quote.total = total;
    quote.cost = cost;
    return quote;
}

BuyerEntries entries(std::string tax_rate, std::vector<ItemLine> extras = {}) {
    BuyerEntries e;
    e.customer = "甲公司";
    e.tax_rate = std::move(tax_rate);
    e.lines = std::move(extras);
    return e;
}

const std::vector<ItemLine> three_extras = {
    lump_sum("安装调试费", "3000"), lump_sum("运输费", "800"), lump_sum("优惠", "-500")};

TEST(Totals, WorkedExampleWithExtrasAndThirteenPerCent) {
    const auto made = make_totals(screen(), entries("13", three_extras));
    const Totals& t = std::get<Totals>(made);
    EXPECT_EQ(t.screen, 3'144'960);
    ASSERT_EQ(t.lines.size(), 3u);
    EXPECT_EQ(t.lines[2].name, "优惠");
    EXPECT_EQ(t.lines[2].amount, -50'000);
    EXPECT_EQ(t.subtotal, 3'474'960);  // 34749.60
    ASSERT_TRUE(t.tax_rate);
    EXPECT_EQ(t.tax_rate->text, "13");
    EXPECT_EQ(t.tax, 451'745);        // 4517.448 up to 4517.45
    EXPECT_EQ(t.payable, 3'926'705);  // 39267.05
    EXPECT_EQ(t.payable_in_capitals, "叁万玖仟贰佰陆拾柒元零伍分");
    EXPECT_EQ(t.margin, 3'474'960 - 2'414'200);  // on 合计, before tax
    EXPECT_EQ(t.margin_rate, "30.5%");
}

TEST(Totals, WithoutExtrasOrTaxThePayableIsTheScreen) {
    const Totals t = std::get<Totals>(make_totals(screen(), entries(" ")));
    EXPECT_TRUE(t.lines.empty());
    EXPECT_FALSE(t.tax_rate);
    EXPECT_EQ(t.tax, 0);
    EXPECT_EQ(t.subtotal, 3'144'960);
    EXPECT_EQ(t.payable, 3'144'960);
    EXPECT_EQ(t.payable_in_capitals, "叁万壹仟肆佰肆拾玖元陆角整");
}

// An amount as people type it: full-width forms folded, blanks around it (line breaks of a
// multi-line box too) dropped, nothing else.
TEST(Totals, PlainAmountsReadAsTyped) {
    const struct {
        const char* text;
        std::optional<Fen> fen;
    } cases[] = {
        {"3000", 300'000},
        {"-500", -50'000},
        {"０.００５", 1},  // half away from zero at the fen
        {"－５００", -50'000},
        {"\u3000 800\t", 80'000},
        {"3000\r\n", 300'000},
        {"\n-1.5\n", -150},
        {"+500", std::nullopt},
        {"＋５００", std::nullopt},
        {"5 00", std::nullopt},
        {"1e3", std::nullopt},
        {"1.5e+003", std::nullopt},
        {"1000000000000", std::nullopt},  // 10^12 yuan
        {"999999999999.994", 99'999'999'999'999},
    };
    for (const auto& [text, fen] : cases) {
        EXPECT_EQ(plain_amount_to_fen(text), fen) << '"' << text << '"';
    }
}

// The rate's blanks are the amounts' blanks, around the percent sign as well.
TEST(Totals, ARateReadsWithLineBreaksAround) {
    for (const char* typed : {"13\n", "13%\r\n", "\n13 %\u3000"}) {
        const auto rate = read_tax_rate(typed);
        ASSERT_TRUE(rate) << typed;
        EXPECT_EQ(rate->text, "13") << typed;
    }
}

struct TaxCase {
    const char* name;
    Fen subtotal;
    const char* rate;
    Fen tax;
};

void PrintTo(const TaxCase& c, std::ostream* os) {
    *os << c.rate << " % of " << c.subtotal << " fen";
}

class TaxRounding : public testing::TestWithParam<TaxCase> {};

TEST_P(TaxRounding, HalfUpAtTheFen) {
    const TaxCase& c = GetParam();
    const Totals t = std::get<Totals>(make_totals(screen(c.subtotal), entries(c.rate)));
    EXPECT_EQ(t.tax, c.tax);
    EXPECT_EQ(t.payable, c.subtotal + c.tax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaxRounding,
    testing::Values(TaxCase{"half_a_fen_goes_up", 50, "1", 1},            // 0.5 fen
                    TaxCase{"just_below_half_goes_down", 49, "1", 0},     // 0.49 fen
                    TaxCase{"decimal_rate", 1'000'000, "1.5", 15'000},    // 1.5 % of 10000.00
                    TaxCase{"four_decimals", 1'000'000, "6.0005", 60'005},
                    TaxCase{"zero_rate", 3'144'960, "0", 0},
                    TaxCase{"whole_rate", 3'144'960, "100", 3'144'960},
                    TaxCase{"large_subtotal", 88'000'000'000'000, "13", 11'440'000'000'000},
                    // The largest subtotals whose payable stays below 10^12 yuan, at rates with
                    // four decimals: subtotal x 130000 and x 1000000 leave 64 bits.
                    TaxCase{"largest_subtotal_at_13", 88'495'575'221'238, "13.0000",
                            11'504'424'778'761},  // 11504424778760.94 up
                    TaxCase{"largest_subtotal_at_100", 49'999'999'999'999, "100.0000",
                            49'999'999'999'999},
                    TaxCase{"full_width_digits", 10'000, "１３", 1'300},
                    // A rate as people write it: the percent sign says what the field says.
                    TaxCase{"percent_sign", 10'000, "13%", 1'300},
                    TaxCase{"full_width_percent_sign", 10'000, "13％", 1'300},
                    TaxCase{"blanks_around_the_sign", 10'000, " 6.5 % ", 650}),
    test::names_from(&TaxCase::name));

// The sheet and the log print the rate's text with a "%" of their own: a typed sign is not kept.
TEST(Totals, APercentSignIsNotPartOfTheRateAsItPrints) {
    for (const char* typed : {"13%", "13％", " 13 % ", "１３％"}) {
        const auto rate = read_tax_rate(typed);
        ASSERT_TRUE(rate) << typed;
        EXPECT_EQ(rate->text, "13") << typed;
    }
}

struct ProblemCase {
    const char* name;
    Fen total;
    const char* rate;
    std::vector<ItemLine> extras;
    const char* field;
};

class StoppingEntries : public testing::TestWithParam<ProblemCase> {};

TEST_P(StoppingEntries, NameTheFieldAtFault) {
    const ProblemCase& c = GetParam();
    const auto made = make_totals(screen(c.total), entries(c.rate, c.extras));
    ASSERT_TRUE(std::holds_alternative<TotalsProblem>(made));
    const TotalsProblem& problem = std::get<TotalsProblem>(made);
    EXPECT_EQ(problem.field, c.field);
    EXPECT_NE(problem.message.find(c.field), std::string::npos) << problem.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoppingEntries,
    testing::Values(
        ProblemCase{"grouped_amount", 100, "", {lump_sum("安装", "1,500"), {}, {}},
                    "明细1单价"},
        ProblemCase{"amount_in_words", 100, "", {ItemLine{}, ItemLine{}, lump_sum("运输", "3千")}, "明细3单价"},
        ProblemCase{"name_without_amount", 100, "", {ItemLine{}, lump_sum("运输", ""), ItemLine{}},
                    "明细2单价"},
        ProblemCase{"exponent_amount", 100, "", {lump_sum("安装", "1e3"), {}, {}},
                    "明细1单价"},
        ProblemCase{"amount_without_name", 100, "", {ItemLine{}, ItemLine{}, lump_sum(" ", "800")},
                    "明细3名称"},
        ProblemCase{"two_percent_signs", 100, "13%%", {}, "税率"},
        ProblemCase{"percent_sign_alone", 100, "%", {}, "税率"},
        ProblemCase{"negative_rate", 100, "-13", {}, "税率"},
        ProblemCase{"rate_above_100", 100, "113", {}, "税率"},
        ProblemCase{"five_decimals", 100, "1.00001", {}, "税率"},
        ProblemCase{"discount_beyond_the_screen", 10'000, "", {lump_sum("优惠", "-100.01"), {}, {}},
                    "合计"},
        ProblemCase{"discount_beyond_the_screen_with_tax", 10'000, "13",
                    {lump_sum("优惠", "-200"), {}, {}}, "含税合计"},
        ProblemCase{"too_large_to_write", 99'999'999'999'999, "", {lump_sum("安装", "1"), {}, {}},
                    "合计"}),
    test::names_from(&ProblemCase::name));

TEST(Totals, EveryProblemIsNamedAtOnceInTheFieldsOrder) {
    const std::vector<ItemLine> extras = {
        lump_sum("", "800"), lump_sum("运输费", ""), lump_sum("优惠", "-5千")};
    std::vector<std::string> messages;
    for (const TotalsProblem& problem : totals_problems(10'000, 0, entries("十三", extras))) {
        messages.push_back(problem.message);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "明细1名称为空：请填写名称，或清空这一行。",
                            "明细2单价为空：请填写如 3000 或 -500。",
                            "明细3单价“-5千”不是数字，请填写如 3000 或 -500。",
                            "税率“十三”不是 0 到 100 之间的数字（最多四位小数），如 13 或 1.5。"}));
    // make_totals stops at the first of them.
    EXPECT_EQ(std::get<TotalsProblem>(make_totals(screen(10'000), entries("十三", extras))).field,
              "明细1名称");
}

TEST(Totals, ThePayableIsJudgedOnlyWhenEveryEntryReads) {
    // -200 would take 合计 below 0, but the unread line may be what puts it right.
    const std::vector<ItemLine> extras = {
        lump_sum("优惠", "-200"), lump_sum("安装", "2百"), ItemLine{}};
    const auto problems = totals_problems(10'000, 0, entries("", extras));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, "明细2单价");
    EXPECT_TRUE(totals_problems(10'000, 0, entries("13", three_extras)).empty());
}

TEST(Totals, LinesAddTheirExactAmountsToTheScreens) {
    // 26 × 85 + 11.232 × 33.335 (374.418720 down to 374.42) - 500, on 31449.60.
    const std::vector<ItemLine> lines = {{"接收卡", "", "26", "张", "85"},
                                         {"安装", "", "11.232", "平方米", "33.335"},
                                         {},
                                         lump_sum("优惠", "-500")};
    const Totals t = std::get<Totals>(make_totals(screen(), entries("", lines)));
    ASSERT_EQ(t.lines.size(), 3u);
    EXPECT_EQ(t.lines[1].amount, 37'442);
    EXPECT_EQ(t.lines[2].quantity, "1");
    EXPECT_EQ(t.subtotal, 3'144'960 + 221'000 + 37'442 - 50'000);
}

TEST(Totals, ANegativeExtraDownToExactlyZeroIsAllowed) {
    const auto made = make_totals(screen(10'000), entries("13", {lump_sum("优惠", "-100"), {}, {}}));
    const Totals& t = std::get<Totals>(made);
    EXPECT_EQ(t.payable, 0);
    EXPECT_EQ(t.payable_in_capitals, "零元整");
    EXPECT_EQ(t.margin_rate, "—");
}

}  // namespace
}  // namespace pixtallo::engine::quote
