#include "engine/quote/quote.hpp"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/convert.hpp"
#include "engine/quotation.hpp"
#include "tests/engine/preset_label.hpp"
#include "tests/engine/worked_example.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine::quote {
namespace {

using test::Texts;
using test::worked_example_inputs;

Texts with(Texts texts, Field field, std::string text) {
    texts[field] = std::move(text);
    return texts;
}

const PresetEntry& preset(std::string_view name) {
    const PresetEntry* entry = find_preset(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry != nullptr ? *entry : preset_table().front();
}

// The fields as the window shows them after clicking `name` with these inputs.
FieldTexts run_procedure(const Texts& inputs, std::string_view name) {
    FieldTexts fields;
    for (const auto& [field, text] : inputs) {
        fields.write(field, text);
    }
    QuotationProcedure(preset(name).preset).run(fields);
    return fields;
}

// The worked example's fields written by hand, so that a case can change one result text.
FieldTexts worked_example_fields(const Texts& changes = {}) {
    FieldTexts fields = run_procedure(worked_example_inputs, "按钮1");
    for (const auto& [field, text] : changes) {
        fields.write(field, text);
    }
    return fields;
}

Quote quote_of(const Fields& fields, std::string_view name) {
    auto made = make_quote(preset(name), fields);
    if (const NoQuote* none = std::get_if<NoQuote>(&made)) {
        ADD_FAILURE() << "no quote: " << none->reason;
        return {};
    }
    return std::get<Quote>(std::move(made));
}

Fen costing_sum(const Quote& quote) {
    return std::accumulate(quote.costing.begin(), quote.costing.end(), Fen{0},
                           [](Fen sum, const CostingLine& line) { return sum + line.amount; });
}

TEST(MakeQuote, WorkedExample) {
    const Quote q = quote_of(run_procedure(worked_example_inputs, "按钮1"), "按钮1");
    EXPECT_EQ(q.preset, find_preset("按钮1"));
    EXPECT_EQ(q.module_type, "P10");
    EXPECT_EQ(q.frame_profile, "4090");
    EXPECT_EQ(q.requested_width, "5.2");
    EXPECT_EQ(q.requested_height, "2.1");
    EXPECT_EQ(q.modules_across, 16);
    EXPECT_EQ(q.modules_down, 13);
    EXPECT_EQ(q.modules, 208);
    EXPECT_EQ(q.screen_width, "5.2");
    EXPECT_EQ(q.screen_height, "2.16");
    EXPECT_EQ(q.screen_area, "11.232");
    EXPECT_EQ(q.pixels_across, 512);
    EXPECT_EQ(q.pixels_down, 208);
    EXPECT_EQ(q.max_power_watts, "5200");
    EXPECT_EQ(q.max_power_kilowatts, "5.2");
    EXPECT_EQ(q.supplies_to_order, 26);
    EXPECT_EQ(q.price_per_square_metre, "2800");
    EXPECT_EQ(q.total, 3144960);
    EXPECT_EQ(q.cost, 2414200);
    EXPECT_EQ(q.margin, 730760);
    EXPECT_EQ(q.margin_rate, "23.2%");
    EXPECT_EQ(q.total_in_capitals, "叁万壹仟肆佰肆拾玖元陆角整");

    const struct {
        std::string_view item;
        std::string quantity;
        std::string_view unit;
        std::string unit_price;
        Fen amount;
    } costing[] = {
        {"单元板", "208", "块", "95", 1976000},
        {"电源", "26", "个", "75", 195000},
        {"控制卡", "1", "套", "1500", 150000},
        {"边框（长）", "2 × 5.12", "米", "30", 30720},
        {"边框（高）", "2 × 2.08", "米", "30", 12480},
        {"其它费用", "1", "项", "500", 50000},
    };
    for (std::size_t i = 0; i < costing_line_count; ++i) {
        EXPECT_EQ(q.costing[i].item, costing[i].item);
        EXPECT_EQ(q.costing[i].quantity, costing[i].quantity) << costing[i].item;
        EXPECT_EQ(q.costing[i].unit, costing[i].unit) << costing[i].item;
        EXPECT_EQ(q.costing[i].unit_price, costing[i].unit_price) << costing[i].item;
        EXPECT_EQ(q.costing[i].amount, costing[i].amount) << costing[i].item;
    }
}

struct PresetCase {
    std::string preset;
    std::string module_type;
    std::string frame_profile;
    std::int64_t pixels_across, pixels_down;
    std::string watts, kilowatts;
    std::int64_t supplies;
    Fen total, cost;
    std::string margin_rate;
};

void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << c.preset;
}

class QuoteOfPreset : public testing::TestWithParam<PresetCase> {};

TEST_P(QuoteOfPreset, WorkedExampleInputs) {
    const PresetCase& c = GetParam();
    const Quote q = quote_of(run_procedure(worked_example_inputs, c.preset), c.preset);
    EXPECT_EQ(q.module_type, c.module_type);
    EXPECT_EQ(q.frame_profile, c.frame_profile);
    EXPECT_EQ(q.pixels_across, c.pixels_across);
    EXPECT_EQ(q.pixels_down, c.pixels_down);
    EXPECT_EQ(q.max_power_watts, c.watts);
    EXPECT_EQ(q.max_power_kilowatts, c.kilowatts);
    EXPECT_EQ(q.supplies_to_order, c.supplies);
    EXPECT_EQ(q.total, c.total);
    EXPECT_EQ(q.cost, c.cost);
    EXPECT_EQ(q.margin, c.total - c.cost);
    EXPECT_EQ(q.margin_rate, c.margin_rate);
    EXPECT_EQ(costing_sum(q), q.cost);
}

// 3.75: 17 x 13 modules, 27.625 supplies, 成本 25495.515 and 总价 30211.6864 round half up.
// P12.5 4590 has a blank before 边框; P16 modules are 16 x 8 pixels.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Presets, QuoteOfPreset,
    testing::Values(
        PresetCase{"按钮7", "3.75", "4090", 1088, 416, "5525", "5.525", 28, 3021169, 2549552, "15.6%"},
        PresetCase{"按钮12", "P12.5", "4590", 416, 160, "3250", "3.25", 17, 3095708, 1600075, "48.3%"},
        PresetCase{"按钮14", "P16", "4090", 320, 128, "8000", "8", 40, 3098368, 3583008, "-15.6%"},
        PresetCase{"按钮6", "5.0", "3590", 640, 256, "2000", "2", 10, 2802492, 1075992, "61.6%"}),
    pixtallo::test::names_from([](const PresetCase& c) { return test::preset_label(c.preset); }));
// clang-format on

TEST(MakeQuote, CostAboveTotalGivesANegativeMargin) {
    const Quote q = quote_of(
        run_procedure(with(worked_example_inputs, Field::Price, "1000"), "按钮1"), "按钮1");
    EXPECT_EQ(q.total, 1123200);
    EXPECT_EQ(q.margin, -1291000);
    EXPECT_EQ(q.margin_rate, "-114.9%");
}

TEST(MakeQuote, MarginRateRoundsHalfAwayFromZero) {
    const struct {
        std::string total, cost, rate;
    } cases[] = {
        {"1000", "999.5", "0.1%"},   {"1000", "999.51", "0.0%"}, {"1000", "1000.49", "0.0%"},
        {"1000", "1000.5", "-0.1%"}, {"1000", "0", "100.0%"},    {"-1000", "500", "150.0%"},
        {"0", "24142", "—"},         {"0.004", "1", "—"},
    };
    for (const auto& c : cases) {
        const Quote q = quote_of(
            worked_example_fields({{Field::Total, c.total}, {Field::Cost, c.cost}}), "按钮1");
        EXPECT_EQ(q.margin_rate, c.rate) << c.total << " " << c.cost;
    }
}

TEST(MakeQuote, PowerOfTheLargestCountsIsExact) {
    const Quote q = quote_of(worked_example_fields({{Field::ModulesAcross, "2147483647"},
                                                    {Field::ModulesDown, "2147483647"}}),
                             "按钮1");
    EXPECT_EQ(q.modules, 4611686014132420609);
    EXPECT_EQ(q.max_power_watts, "115292150353310515225");
    EXPECT_EQ(q.max_power_kilowatts, "115292150353310515.225");
    EXPECT_EQ(q.supplies_to_order, 576460751766552577);
}

TEST(MakeQuote, SmallCountsPowerAndSupplies) {
    const struct {
        std::string across, down, watts, kilowatts;
        std::int64_t supplies;
    } cases[] = {
        {"1", "1", "25", "0.025", 1}, {"2", "2", "100", "0.1", 1},   {"3", "3", "225", "0.225", 2},
        {"4", "10", "1000", "1", 5},  {"9", "1", "225", "0.225", 2},
    };
    for (const auto& c : cases) {
        const Quote q = quote_of(
            worked_example_fields({{Field::ModulesAcross, c.across}, {Field::ModulesDown, c.down}}),
            "按钮1");
        EXPECT_EQ(q.max_power_watts, c.watts) << c.across << " x " << c.down;
        EXPECT_EQ(q.max_power_kilowatts, c.kilowatts) << c.across << " x " << c.down;
        EXPECT_EQ(q.supplies_to_order, c.supplies) << c.across << " x " << c.down;
    }
}

// The lines round one by one; the fen left over against 成本 go to the largest line by magnitude.
TEST(MakeQuote, CostingLinesAddUpToTheCostShown) {
    const struct {
        std::string name;
        Texts changes;
        std::size_t carrier;
        Fen carrier_amount;
    } cases[] = {
        {"CostAFewFenAbove", {{Field::Cost, "24142.03"}}, 0, 1976003},
        {"CostAFewFenBelow", {{Field::Cost, "24141.98"}}, 0, 1975998},
        {"NegativeLineIsLargest",
         {{Field::Other, "-30000"}, {Field::Cost, "-6357.99"}},
         5,
         -2999999},
        {"HalfFenRoundedUpInALine",
         {{Field::PowerSupplies, "24.375"}, {Field::Cost, "24020.12"}},
         0,
         1975999},
    };
    for (const auto& c : cases) {
        const Quote q = quote_of(worked_example_fields(c.changes), "按钮1");
        EXPECT_EQ(costing_sum(q), q.cost) << c.name;
        EXPECT_EQ(q.costing[c.carrier].amount, c.carrier_amount) << c.name;
    }
}

// The exact products are rounded once, not the doubles the procedure summed.
TEST(MakeQuote, CostingLinesAreExactProducts) {
    const Quote q = quote_of(run_procedure(with(with(worked_example_inputs, Field::Width, "4.9"),
                                                Field::FramePrice, "0.1"),
                                           "按钮1"),
                             "按钮1");
    EXPECT_EQ(q.costing[1].quantity, "24.375");
    EXPECT_EQ(q.costing[1].amount, 182813);  // 1828.125
    EXPECT_EQ(q.costing[3].quantity, "2 × 4.8");
    EXPECT_EQ(q.costing[3].unit_price, "0.1");
    EXPECT_EQ(q.costing[3].amount, 96);  // 0.96
    EXPECT_EQ(costing_sum(q), q.cost);
}

TEST(MakeQuote, UnitPricesAsTheProcedureReadThem) {
    const Quote q = quote_of(
        run_procedure(
            with(with(worked_example_inputs, Field::ModulePrice, "９５元"), Field::Card, "1.50e3"),
            "按钮1"),
        "按钮1");
    EXPECT_EQ(q.costing[0].unit_price, "95");
    EXPECT_EQ(q.costing[2].unit_price, "1500");
    EXPECT_EQ(q.cost, 2414200);
}

// The size asked for is a number the log can print, however it was typed.
TEST(MakeQuote, TheSizeAskedForAsTheProcedureReadIt) {
    const Quote q = quote_of(
        run_procedure(
            with(with(worked_example_inputs, Field::Width, "５.２米"), Field::Height, " 2.10 "),
            "按钮1"),
        "按钮1");
    EXPECT_EQ(q.requested_width, "5.2");
    EXPECT_EQ(q.requested_height, "2.1");
}

// Whole numbers as typed are taken as they are; every other form is read and written again. Both
// must give the procedure's reading. (A price of 12 digits or more puts the cost out of range.)
TEST(MakeQuote, UnitPricesOfEveryFormAreTheProcedureReading) {
    std::vector<std::string> prices = {"0",   "00",  "007",   "1",        "99999999999",  "10",
                                       "1.0", "1.5", "1e3",   "-5",       "+5",           " 7",
                                       "7 ",  "７",  "1,500", "0.000001", "12345678901.5"};
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        prices.push_back(std::to_string(random() % 100'000'000'000ULL));
    }
    for (const std::string& price : prices) {
        const Quote q = quote_of(
            run_procedure(with(worked_example_inputs, Field::Card, price), "按钮1"), "按钮1");
        EXPECT_EQ(q.costing[2].unit_price, number_to_text(text_to_number(price))) << price;
    }
}

TEST(MakeQuote, NoQuoteAndWhy) {
    const struct {
        std::string name;
        Texts changes;
        std::string reason;
    } cases[] = {
        {"NoModuleAcross", {{Field::ModulesAcross, "0"}}, "不足一块单元板"},
        {"NegativeDown", {{Field::ModulesDown, "-3"}}, "不足一块单元板"},
        {"EmptyCount", {{Field::ModulesDown, ""}}, "不足一块单元板"},
        {"InfiniteCost", {{Field::Cost, "1.#INF"}}, "金额超出范围"},
        {"IndefiniteTotal", {{Field::Total, "-1.#IND"}}, "金额超出范围"},
        {"TotalAtTheLimit", {{Field::Total, "1e+012"}}, "金额超出范围"},
        {"LineBeyondTheLimit", {{Field::ModulePrice, "1e+010"}}, "金额超出范围"},
        {"InfinitePrice", {{Field::Other, "1e999"}}, "金额超出范围"},
    };
    for (const auto& c : cases) {
        const auto made = make_quote(preset("按钮1"), worked_example_fields(c.changes));
        ASSERT_TRUE(std::holds_alternative<NoQuote>(made)) << c.name;
        EXPECT_EQ(std::get<NoQuote>(made).reason, c.reason) << c.name;
    }
}

TEST(MakeQuote, NoQuoteFromTheProcedure) {
    const std::pair<Texts, std::string> cases[] = {
        {with(worked_example_inputs, Field::Height, "0.1"), "不足一块单元板"},
        {with(with(worked_example_inputs, Field::Width, "1e9"), Field::Height, "1e10"),
         "不足一块单元板"},  // the counts wrap negative
        {with(worked_example_inputs, Field::Price, "1e12"), "金额超出范围"},
    };
    for (const auto& [inputs, reason] : cases) {
        const auto made = make_quote(preset("按钮1"), run_procedure(inputs, "按钮1"));
        ASSERT_TRUE(std::holds_alternative<NoQuote>(made)) << reason;
        EXPECT_EQ(std::get<NoQuote>(made).reason, reason);
    }
}

TEST(MakeQuote, ModuleTypeWithoutKnownPixelsHasNoQuote) {
    const PresetEntry made_up{"按钮99", "P6 4090边框", "P6-4090", preset("按钮1").preset};
    const auto made = make_quote(made_up, worked_example_fields());
    ASSERT_TRUE(std::holds_alternative<NoQuote>(made));
    EXPECT_EQ(std::get<NoQuote>(made).reason, "未知的单元板类型");
}

}  // namespace
}  // namespace pixtallo::engine::quote
