// A job of several screens: each screen quoted over its own inputs with its own model, and the
// 报价单's totals over the screens' 总价 and the item lines.

#include "engine/quote/job.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/product.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine::quote {
namespace {

// The own product of the worked job: a 320 × 160 mm module of 128 × 64 pixels.
const Product indoor_p25 = {"P2.5 室内全彩", ProductKind::Module, "320", "160", "128", "64",
                            "40", "8", "30", ""};

QuotedModel model_named(std::string_view name) {
    if (const PresetEntry* preset = find_preset(name)) {
        return preset_model(*preset);
    }
    return *product_model(indoor_p25);
}

struct ScreenCase {
    const char* name;
    const char* model;
    const char* printed_model;  // 型号 as the sheets name it
    ScreenInputs inputs;  // 长, 高, 控制卡, 板单价, 电源单价, 边框单价, 其它费用, 报价
    std::int32_t across;
    std::int32_t down;
    const char* width;
    const char* height;
    const char* supplies;
    Fen total;
};

// The worked job: P10-4090 as today, and the own product over 2 × 1 m.
const std::vector<ScreenCase> worked_screens = {
    {"主屏", "P10-4090", "P10 4090边框", {"5.2", "2.1", "1500", "95", "75", "30", "500", "2800"}, 16, 13, "5.2",
     "2.16", "26", 3'144'960},
    {"侧屏", "P2.5 室内全彩", "P2.5 室内全彩", {"2", "1", "800", "160", "75", "30", "0", "5200"}, 6, 6, "1.96",
     "1", "4.5", 1'019'200},
};

std::vector<Screen> worked_job() {
    std::vector<Screen> screens;
    for (const ScreenCase& c : worked_screens) {
        screens.push_back(std::get<Screen>(quote_screen(c.name, model_named(c.model), c.inputs)));
    }
    return screens;
}

TEST(Job, EachScreenIsQuotedWithItsOwnModelAndInputs) {
    const std::vector<Screen> screens = worked_job();
    ASSERT_EQ(screens.size(), worked_screens.size());
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const ScreenCase& c = worked_screens[i];
        const Quote& q = screens[i].quote;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(screens[i].name, c.name);
        EXPECT_EQ(q.model, c.printed_model);
        EXPECT_EQ(q.modules_across, c.across);
        EXPECT_EQ(q.modules_down, c.down);
        EXPECT_EQ(q.screen_width, c.width);
        EXPECT_EQ(q.screen_height, c.height);
        EXPECT_EQ(q.supplies, c.supplies);
        EXPECT_EQ(q.total, c.total);
    }
}

TEST(Job, TheWorkedJobsTotalsWithLinesAndThirteenPerCent) {
    BuyerEntries entries;
    entries.tax_rate = "13";
    entries.lines = {{"接收卡", "", "26", "张", "85"}, {"优惠", "", "1", "项", "-500"}};
    const std::vector<Screen> screens = worked_job();
    const Totals t = std::get<Totals>(make_totals(screens, entries));
    EXPECT_EQ(t.screen, 3'144'960 + 1'019'200);
    EXPECT_EQ(t.subtotal, 4'335'160);  // 43351.60
    EXPECT_EQ(t.tax, 563'571);         // 5635.7080 up to 5635.71
    EXPECT_EQ(t.payable, 4'898'731);   // 48987.31
    EXPECT_EQ(t.payable_in_capitals, "肆万捌仟玖佰捌拾柒元叁角壹分");
    EXPECT_EQ(t.margin, t.subtotal - screens_cost(screens));
}

TEST(Job, AScreenTooSmallForOneUnitIsNoQuote) {
    const auto made = quote_screen("主屏", model_named("P10-4090"),
                                   {"0", "0", "1500", "95", "75", "30", "500", "2800"});
    EXPECT_TRUE(std::holds_alternative<NoQuote>(made));
}

}  // namespace
}  // namespace pixtallo::engine::quote
