/*
 * Checks quotes built from a QuotedModel: the worked job's side screen from a product, and a
 * preset wrapped by preset_model that must quote as the preset itself does. It also checks
 * cabinets whose supply counts and power come from decimal texts. quoted hands the model and the
 * side-screen inputs, or the inputs given, to test::quote_of.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/product.hpp"
#include "engine/quotation.hpp"
#include "engine/quote/quote.hpp"
#include "tests/engine/worked_example.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine::quote {
namespace {

using test::side_screen_inputs;

Quote quoted(const QuotedModel& model, const test::Texts& inputs = side_screen_inputs) {
    return test::quote_of(model, inputs);
}

// Six units across and six down give 36 units and 768 by 384 pixels, and 36 / 8 gives "4.5"
// supplies, ordered as 5. total and cost 1'019'200 and 707'030 match the 10192 and 7070.3 that the
// procedure writes for this job, times 100.
TEST(ProductQuote, SideScreenOfTheWorkedJob) {
    const Quote q = test::side_screen_quote();
    EXPECT_EQ(q.preset, nullptr);
    EXPECT_EQ(q.model, "P2.5 室内全彩");
    EXPECT_EQ(q.unit, "单元板");
    EXPECT_EQ(q.modules, 36);
    EXPECT_EQ(q.pixels_across, 6 * 128);
    EXPECT_EQ(q.pixels_down, 6 * 64);
    EXPECT_EQ(q.screen_width, "1.96");
    EXPECT_EQ(q.screen_height, "1");
    EXPECT_EQ(q.supplies, "4.5");
    EXPECT_EQ(q.supplies_to_order, 5);
    EXPECT_EQ(q.max_power_watts, "1080");  // 36 x 30 W, not the presets' 25 W
    EXPECT_EQ(q.max_power_kilowatts, "1.08");
    EXPECT_EQ(q.total, 1'019'200);
    EXPECT_EQ(q.cost, 707'030);
    EXPECT_EQ(q.total_in_capitals, "壹万零壹佰玖拾贰元整");
}

// The preset path through the model is the one it always was: same texts, 25 W, 8 per supply.
TEST(ProductQuote, PresetModelQuotesAsThePresetDoes) {
    // At 25 W a unit, 5200 W means 208 units, and 208 / 8 gives the 26 supplies.
    const Quote q = quoted(preset_model(*find_preset("按钮1")), test::worked_example_inputs);
    const Quote expected = test::worked_example_quote();
    EXPECT_EQ(q.model, "P10 4090边框");
    EXPECT_EQ(q.preset, expected.preset);
    EXPECT_EQ(q.max_power_watts, "5200");
    EXPECT_EQ(q.max_power_kilowatts, "5.2");
    EXPECT_EQ(q.supplies_to_order, 26);
    EXPECT_EQ(q.total, expected.total);
    EXPECT_EQ(q.unit_width_mm, "320");
    EXPECT_EQ(q.unit_pixels.across, 32);
}

struct SupplyCase {
    std::string label;
    std::string per_supply;
    std::string watts;
    std::string supplies;  // 电源块数 as the procedure writes it, divided by 每电源带
    std::int64_t to_order;
    std::string max_power_watts;
    std::string max_power_kilowatts;
};

void PrintTo(const SupplyCase& c, std::ostream* os) {
    *os << c.label;
}

class ProductSupplies : public testing::TestWithParam<SupplyCase> {};

// 36 cabinets; supplies rounded up from the exact decimal, power exact to the milliwatt.
TEST_P(ProductSupplies, CountsExactlyFromTheDecimals) {
    // This is a 500 mm square cabinet with a 0 allowance; only units per supply and watts change
    // from row to row.
    Product cabinet = {"P3.91 箱体",          ProductKind::Cabinet, "500", "500", "128", "128", "0",
                       GetParam().per_supply, GetParam().watts,     ""};
    test::Texts inputs = side_screen_inputs;
    // A 3 m by 3 m screen of 500 mm cabinets is 6 by 6, the 36 that the ASSERT needs.
    inputs[Field::Width] = "3";
    inputs[Field::Height] = "3";
    const Quote q = quoted(*product_model(cabinet), inputs);
    ASSERT_EQ(q.modules, 36);
    EXPECT_EQ(q.unit, "箱体");
    EXPECT_EQ(q.supplies, GetParam().supplies);
    EXPECT_EQ(q.supplies_to_order, GetParam().to_order);
    EXPECT_EQ(q.max_power_watts, GetParam().max_power_watts);
    EXPECT_EQ(q.max_power_kilowatts, GetParam().max_power_kilowatts);
}

// 36 / 0.5 gives 72 supplies, and 36 / 5 gives 7.2, ordered as 8. 36 × 0.0005 W is 0.018 W, or
// 0.000018 kW, and 36 × 99.9999 W is 3599.9964 W. Empty watts leave both power texts empty.
INSTANTIATE_TEST_SUITE_P(
    Cabinets, ProductSupplies,
    testing::Values(SupplyCase{"one_each", "1", "", "36", 36, "", ""},
                    SupplyCase{"two_in_each", "0.5", "180", "72", 72, "6480", "6.48"},
                    SupplyCase{"five_per_supply", "5", "0.0005", "7.2", 8, "0.018", "0.000018"},
                    // 36 / 0.7 = 51.43 and 36 / 1.2 = 30 exactly: no double rounding.
                    SupplyCase{"seven_tenths", "0.7", "99.9999", "51.42857142857", 52, "3599.9964",
                               "3.5999964"},
                    SupplyCase{"whole_division", "1.2", "100000", "30", 30, "3600000", "3600"}),
    pixtallo::test::names_from(&SupplyCase::label));

}  // namespace
}  // namespace pixtallo::engine::quote
