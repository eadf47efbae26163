// The 报价单 of a job of several screens: a 显示屏规格 block and a 报价明细 row per screen, named,
// then the item lines with their quantities, then the totals.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "documents/sheets.hpp"
#include "engine/product.hpp"
#include "engine/quote/job.hpp"
#include "tests/documents/without_quote_block.hpp"

namespace pixtallo::documents {
namespace {

using namespace engine;
using namespace engine::quote;

// Two screens: 主屏 from the P10-4090 preset and 侧屏 from a module product built here, each with its
// eight input texts in the order the project file's 屏 keys give them.
std::vector<Screen> two_screens() {
    // The same module the project test's worked job declares: 320 by 160, 128 by 64 pixels,
    // allowance 40, 8 per supply, power 30.
    const Product p25 = {"P2.5 室内全彩", ProductKind::Module, "320", "160", "128", "64",
                         "40", "8", "30", ""};
    // std::get throws if quote_screen returns its other alternative, so a refused input fails the
    // test here instead of yielding a screen.
    return {std::get<Screen>(quote_screen("主屏", preset_model(*find_preset("P10-4090")),
                                          {"5.2", "2.1", "1500", "95", "75", "30", "500", "2800"})),
            std::get<Screen>(quote_screen("侧屏", *product_model(p25),
                                          {"2", "1", "800", "160", "75", "30", "0", "5200"}))};
}

// Totals are made over all screens; the quote passed is the first screen's, with an empty seller
// and a fixed heading so the page is the same on every run.
std::string customer_sheet(const std::vector<Screen>& screens, const BuyerEntries& buyer) {
    const Totals totals = std::get<Totals>(make_totals(screens, buyer));
    return customer_sheet_html(
        {screens.front().quote, totals, buyer, {}, {"20261213-101500", "2026年12月13日"}, screens});
}

// Where each text first appears; npos when it does not.
std::vector<std::size_t> places(const std::string& html, const std::vector<std::string>& texts) {
    // A missing text stays as npos in its slot, so the caller can say which one is absent.
    std::vector<std::size_t> found;
    for (const std::string& text : texts) {
        found.push_back(html.find(text));
    }
    return found;
}

TEST(JobSheet, EachScreenHasItsBlockAndItsRowThenTheLinesAndTotals) {
    BuyerEntries buyer;
    buyer.tax_rate = "13";
    // A per-unit line of 26 at 85 yuan and a lump-sum discount of 500.
    buyer.lines = {{"接收卡", "", "26", "张", "85"}, lump_sum("优惠", "-500")};
    const std::string html = customer_sheet(two_screens(), buyer);
    // 31,449.60 + 10,192.00 + 2,210.00 − 500.00 = 43,351.60; 13% of it is 5,635.708, shown as
    // 5,635.71; their sum 48,987.31 is also written out in capitals.
    const std::vector<std::size_t> at = places(
        html, {"<h2>显示屏规格：主屏</h2>", "<h2>显示屏规格：侧屏</h2>",
               "主屏 · P10 4090边框：11.232 平方米 × 2800 元/平方米</td><td class=\"num\">31,449.60",
               "侧屏 · P2.5 室内全彩：1.96 平方米 × 5200 元/平方米</td><td class=\"num\">10,192.00",
               "接收卡：26 张 × 85.00 元</td><td class=\"num\">2,210.00",
               "优惠</td><td class=\"num\">-500.00", "43,351.60", "5,635.71", "48,987.31",
               "肆万捌仟玖佰捌拾柒元叁角壹分"});
    // ASSERT stops at the first missing text, since comparing npos with the positions around it
    // would give misleading order failures.
    for (std::size_t i = 0; i < at.size(); ++i) {
        ASSERT_NE(at[i], std::string::npos) << "text " << i;
        if (i > 0) {
            EXPECT_LT(at[i - 1], at[i]) << "text " << i;
        }
    }
}

TEST(JobSheet, TheCostingSheetSumsTheScreensCostsLineByLine) {
    const std::vector<Screen> screens = two_screens();
    const BuyerEntries buyer;
    const Totals totals = std::get<Totals>(make_totals(screens, buyer));
    const std::string html = costing_sheet_html(
        {screens.front().quote, totals, buyer, {}, {"20261213-101500", "2026年12月13日"}, screens});
    // The first costing line of each screen is taken as its 单元板 cost; the job sheet must show
    // their sum in that one row.
    const Fen modules = screens[0].quote.costing[0].amount + screens[1].quote.costing[0].amount;
    const Fen cost = screens[0].quote.cost + screens[1].quote.cost;
    EXPECT_NE(html.find("<tr><td>单元板</td><td class=\"num\">" + fen_to_grouped_text(modules)),
              std::string::npos);
    EXPECT_NE(html.find("成本合计</td><td class=\"num\">" + fen_to_grouped_text(cost)),
              std::string::npos);
    // With an empty buyer there are no item lines, so 毛利 is the subtotal less the two screens'
    // summed cost.
    EXPECT_NE(html.find("<th>毛利</th><td>" + fen_to_grouped_text(totals.subtotal - cost)),
              std::string::npos);
    // Each screen by its name and 型号, and no summary of the first alone.
    EXPECT_NE(html.find("<tr><td>侧屏</td><td>P2.5 室内全彩</td>"), std::string::npos);
    // The first screen's own summary must be absent, since a job sheet lists each screen by name
    // instead.
    EXPECT_EQ(html.find(screen_description(screens[0].quote)), std::string::npos);
}

// The same sheet but for the quote it carries, which keeps the screen's name.
TEST(JobSheet, AJobOfOneScreenPrintsAsOneQuote) {
    std::vector<Screen> screens = two_screens();
    // Drops 侧屏, leaving a job of one screen.
    screens.pop_back();
    const BuyerEntries buyer;
    const Totals totals = std::get<Totals>(make_totals(screens, buyer));
    const SheetHeading heading{"20261213-101500", "2026年12月13日"};
    const std::string job_sheet = customer_sheet(screens, buyer);
    // The embedded quote block is cut from both pages because the job's block keeps the name 主屏,
    // which the single-quote sheet does not have.
    EXPECT_EQ(test::without_quote_block(job_sheet),
              test::without_quote_block(
                  customer_sheet_html({screens.front().quote, totals, buyer, {}, heading})));
    // With one screen the heading carries no screen name.
    EXPECT_NE(job_sheet.find("<h2>显示屏规格</h2>"), std::string::npos);
    EXPECT_NE(quote_block_json(job_sheet)->find("\"名称\": \"主屏\""), std::string::npos);
    // The costing sheet follows the same rule.
    EXPECT_EQ(test::without_quote_block(
                  costing_sheet_html({screens.front().quote, totals, buyer, {}, heading, screens})),
              test::without_quote_block(
                  costing_sheet_html({screens.front().quote, totals, buyer, {}, heading})));
}

}  // namespace
}  // namespace pixtallo::documents
