// The quote log's rows: every column in its place, amounts a spreadsheet reads as numbers, and
// texts people typed never read as formulas.

#include "documents/quote_log_row.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/product.hpp"
#include "engine/quote/job.hpp"
#include "tests/engine/worked_example.hpp"

namespace pixtallo::documents {
namespace {

using namespace engine::quote;

const engine::CalendarTime made_at{2026, 12, 12, 15, 49, 38};

std::string row_of(SheetKind kind, const BuyerEntries& buyer, std::string_view file_name,
                   const Quote& quote = test::worked_example_quote()) {
    const Totals totals = std::get<Totals>(make_totals(quote, buyer));
    return quote_log_row({"20261212-154938", made_at, kind, quote, totals, buyer, file_name});
}

TEST(QuoteLogRow, ANewLogStartsWithTheByteOrderMarkAndTheHeader) {
    EXPECT_EQ(quote_log_start(),
              "\xEF\xBB\xBF编号,时间,类别,客户,项目,联系人,电话,型号,长,高,整屏长,整屏高,面积,单价,"
              "屏体,附加,合计,税率,含税合计,成本,毛利,毛利率,文件,修订自\r\n");
}

// README's example for 甲公司: 合计 34,749.60, 含税合计 39,267.05; 附加 3000 + 800 - 500.
TEST(QuoteLogRow, TheWorkedExampleWithExtrasAndTax) {
    BuyerEntries buyer;
    buyer.customer = "甲公司";
    buyer.project = "大厅屏";
    buyer.contact = "李经理";
    buyer.phone = "138 0000 0000";
    buyer.tax_rate = "13";
    buyer.lines = {lump_sum("安装调试费", "3000"), lump_sum("运输费", "800"),
                   lump_sum("优惠", "-500")};
    EXPECT_EQ(row_of(SheetKind::Customer, buyer, "报价单-20261212-154938-甲公司.html"),
              "20261212-154938,2026-12-12 15:49:38,报价单,甲公司,大厅屏,李经理,\"=\"\"138 0000 "
              "0000\"\"\","
              "P10 4090边框,5.2,2.1,5.2,2.16,11.232,2800,31449.60,3300.00,34749.60,13%,39267.05,"
              "24142.00,10607.60,30.5%,报价单-20261212-154938-甲公司.html,\r\n");
}

TEST(QuoteLogRow, NamesTheProductQuoted) {
    EXPECT_EQ(row_of(SheetKind::Customer, {}, "报价单.html", test::side_screen_quote()),
              "20261212-154938,2026-12-12 15:49:38,报价单,,,,,P2.5 室内全彩,2,1,1.96,1,1.96,5200,"
              "10192.00,0.00,10192.00,,10192.00,7070.30,3121.70,30.6%,报价单.html,\r\n");
}

// Without tax the rate is empty and 含税合计 is 合计; a discount past the cost gives a negative
// 毛利 that must stay a number, so no apostrophe goes before our own figures.
TEST(QuoteLogRow, NoTaxLeavesTheRateEmptyAndANegativeMarginStaysANumber) {
    BuyerEntries buyer;
    buyer.lines = {lump_sum("优惠", "-20000")};
    EXPECT_EQ(row_of(SheetKind::Costing, buyer, "成本明细-20261212-154938.html"),
              "20261212-154938,2026-12-12 15:49:38,成本明细,,,,,P10 4090边框,5.2,2.1,5.2,2.16,"
              "11.232,2800,31449.60,-20000.00,11449.60,,11449.60,24142.00,-12692.40,-110.9%,"
              "成本明细-20261212-154938.html,\r\n");
}

// A job of two screens: 型号 names both, 面积 sums 11.232 and 1.96 exactly, 成本 sums theirs,
// and the sizes and 单价, no one screen's, stay empty.
TEST(QuoteLogRow, AJobOfSeveralScreensSumsItsAreaAndCost) {
    const engine::Product p25 = test::side_screen_product();
    const std::vector<Screen> screens = {
        std::get<Screen>(quote_screen("主屏", preset_model(*engine::find_preset("P10-4090")),
                                      {"5.2", "2.1", "1500", "95", "75", "30", "500", "2800"})),
        std::get<Screen>(quote_screen("侧屏", *product_model(p25),
                                      {"2", "1", "800", "160", "75", "30", "0", "5200"}))};
    const BuyerEntries buyer;
    const Totals totals = std::get<Totals>(make_totals(screens, buyer));
    const std::string row = quote_log_row({"20261213-101500", made_at, SheetKind::Customer,
                                           screens[0].quote, totals, buyer, "a.html", screens});
    const std::string cost = fen_to_text(screens_cost(screens));
    EXPECT_NE(
        row.find(",P10 4090边框；P2.5 室内全彩,,,,,13.192,,41641.60,0.00,41641.60,,41641.60," +
                 cost + ","),
        std::string::npos)
        << row;
}

// Every text a person typed, and the file name made from it, is shown as typed and never run.
TEST(QuoteLogRow, TypedTextsAreNeverReadAsFormulas) {
    BuyerEntries buyer;
    buyer.customer = "=HYPERLINK(\"http://x\",\"点我\")";
    buyer.project = "-折扣";
    buyer.contact = "@甲";
    buyer.phone = "+86 138";
    const std::string row = row_of(SheetKind::Customer, buyer, "=1+1.html");
    EXPECT_NE(
        row.find(",报价单,\"'=HYPERLINK(\"\"http://x\"\",\"\"点我\"\")\",'-折扣,'@甲,'+86 138,"
                 "P10 4090边框,"),
        std::string::npos)
        << row;
    EXPECT_TRUE(row.ends_with(",'=1+1.html,\r\n")) << row;
}

}  // namespace
}  // namespace pixtallo::documents
