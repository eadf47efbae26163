// The forms of the quote sheets on the fake toolkit: the seller's profile kept across starts, the
// buyer's form before each 报价单 and its prefill, Escape writing nothing, the totals handed on,
// entries that stop a sheet, and one number for the sheets of one quote.

#include "ui/main_window/sheet_forms.hpp"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "recording_handlers.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"

namespace pixtallo::ui {
namespace {

using engine::Field;
using Texts = std::vector<std::string>;

// 客户, 项目, 联系人, 电话, 税率(%), then name and amount of the three extra lines.
const Texts worked_buyer = {"甲公司", "会议室屏", "李经理", "139 0000 1111", "13",
                            "安装调试费", "3000", "运输费", "800", "优惠", "-500"};

class SheetForms : public testing::Test {
  protected:
    SheetForms() { open(); }

    void open() {
        fake = std::make_unique<fake::FakeBackend>();
        fake->settings = settings;
        handlers = std::make_unique<RecordingHandlers>(*fake);
        toolkit = std::make_unique<Toolkit>(*fake);
        window = std::make_unique<MainWindow>(*toolkit, *handlers);
        window->open();
    }
    void quote_worked_example() {
        const std::pair<Field, const char*> inputs[] = {
            {Field::Width, "5.2"},   {Field::Height, "2.1"},     {Field::Card, "1500"},
            {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
            {Field::Other, "500"},   {Field::Price, "2800"}};
        for (const auto& [field, text] : inputs) {
            fake->type(control_id(engine::field_name(field)), text);
        }
        fake->click(control_id("按钮1"));
    }
    // The form answered with `texts` (none: Escape), then the item chosen from the menu.
    void choose(const char* item, std::optional<Texts> texts = std::nullopt) {
        fake->fill_form = [texts](Texts) { return texts; };
        fake->menu_choice = item;
        ASSERT_TRUE(fake->right_press(control_id("标签17")));
    }
    std::vector<std::string> sheet_calls() const {
        std::vector<std::string> calls;
        for (const std::string& line : fake->log()) {
            if (line.starts_with("handler keep_and_open_sheet")) {
                calls.push_back(line.substr(std::string("handler keep_and_open_sheet ").size()));
            }
        }
        return calls;
    }

    std::map<std::string, std::string, std::less<>> settings;
    std::unique_ptr<fake::FakeBackend> fake;
    std::unique_ptr<RecordingHandlers> handlers;
    std::unique_ptr<Toolkit> toolkit;
    std::unique_ptr<MainWindow> window;
};

TEST_F(SheetForms, TheBuyersFormComesFirstAndItsTotalsReachTheSheet) {
    quote_worked_example();
    choose("生成客户报价单…", worked_buyer);
    ASSERT_EQ(fake->forms().size(), 1u);
    EXPECT_EQ(fake->forms()[0].title, "报价单：客户与附加项目");
    EXPECT_EQ(fake->forms()[0].fields,
              (Texts{"客户=", "项目=", "联系人=", "电话=", "税率(%)=", "附加项目1名称=",
                     "附加项目1金额=", "附加项目2名称=", "附加项目2金额=", "附加项目3名称=",
                     "附加项目3金额="}));
    // 含税合计 39267.05: 31449.60 + 3000 + 800 - 500, and 13 % of it rounded up at the fen.
    EXPECT_EQ(sheet_calls(), Texts{"报价单 5.2 3926705"});
    ASSERT_EQ(handlers->orders.size(), 1u);
    EXPECT_EQ(handlers->orders[0].first.customer, "甲公司");
    EXPECT_EQ(handlers->orders[0].first.extras[2].amount, "-500");
}

TEST_F(SheetForms, EscapeWritesNothingAndTheNextFormOffersTheLastEntries) {
    quote_worked_example();
    choose("生成客户报价单…");  // Escape
    EXPECT_TRUE(sheet_calls().empty());
    fake->fill_form = [](Texts) { return std::optional(worked_buyer); };
    fake->press_key(Key::P, false, true);  // Ctrl+P asks the same
    choose("生成客户报价单…", std::nullopt);
    ASSERT_EQ(fake->forms().size(), 3u);
    EXPECT_EQ(fake->forms()[2].fields[0], "客户=甲公司");
    EXPECT_EQ(fake->forms()[2].fields[10], "附加项目3金额=-500");
    EXPECT_EQ(sheet_calls().size(), 1u);
}

TEST_F(SheetForms, TheCostingSheetOfTheSameQuoteUsesItsEntriesAndItsNumber) {
    quote_worked_example();
    choose("生成客户报价单…", worked_buyer);
    choose("生成成本明细…");  // asks nothing
    EXPECT_EQ(fake->forms().size(), 1u);
    choose("生成客户报价单…", worked_buyer);  // the same quote again: the same number
    fake->type(control_id("报价"), "2900");
    choose("生成成本明细…");  // another quote: a number of its own
    EXPECT_EQ(sheet_calls(), (Texts{"报价单 5.2 3926705", "成本明细 5.2 3926705 N1",
                                    "报价单 5.2 3926705 N1", "成本明细 5.2 4053626"}));
    EXPECT_EQ(handlers->orders[1].first.customer, "甲公司");
}

TEST_F(SheetForms, EntriesThatAreNotNumbersStopTheSheetAndSayWhichField) {
    quote_worked_example();
    Texts wrong = worked_buyer;
    wrong[6] = "3,000";
    choose("生成客户报价单…", wrong);
    wrong = worked_buyer;
    wrong[4] = "13%";
    choose("生成客户报价单…", wrong);
    wrong = worked_buyer;
    wrong[10] = "-50000";
    choose("生成客户报价单…", wrong);
    EXPECT_TRUE(sheet_calls().empty());
    ASSERT_EQ(fake->warnings().size(), 3u);
    EXPECT_NE(fake->warnings()[0].find("附加项目1金额"), std::string::npos) << fake->warnings()[0];
    EXPECT_NE(fake->warnings()[1].find("税率"), std::string::npos) << fake->warnings()[1];
    EXPECT_NE(fake->warnings()[2].find("含税合计"), std::string::npos) << fake->warnings()[2];
    // What was typed comes back, to be mended.
    choose("生成客户报价单…");
    EXPECT_EQ(fake->forms().back().fields[10], "附加项目3金额=-50000");
}

TEST_F(SheetForms, TheProfileIsKeptAcrossStartsAndOfferedFilled) {
    choose("报价单设置…");  // Escape: nothing kept
    ASSERT_EQ(fake->forms().size(), 1u);
    EXPECT_EQ(fake->forms()[0].title, "报价单设置");
    EXPECT_EQ(fake->forms()[0].fields[0], "公司名称=");
    EXPECT_EQ(fake->forms()[0].fields[14], "有效期(天)=30");
    EXPECT_TRUE(fake->settings.empty());

    Texts profile = {"星辉光电", "深圳市宝安区", "0755-2888 6666", "张伟", "138 0013 8000",
                     "sales@example.cn", "星辉光电", "工商银行", "4000 0232", "9144030",
                     "以上价格含13%增值税专用发票", "预付 30%", "15 天", "两年", "15",
                     "第一行\n[section]\nkey=value"};
    choose("报价单设置…", profile);
    settings = fake->settings;
    open();  // the next start
    choose("报价单设置…");
    const auto& shown = fake->forms()[0].fields;
    EXPECT_EQ(shown[0], "公司名称=星辉光电");
    EXPECT_EQ(shown[14], "有效期(天)=15");
    EXPECT_EQ(shown[15], "备注=第一行\n[section]\nkey=value");

    quote_worked_example();
    choose("生成客户报价单…", worked_buyer);
    ASSERT_EQ(handlers->orders.size(), 1u);
    EXPECT_EQ(handlers->orders[0].second.company, "星辉光电");
    EXPECT_EQ(handlers->orders[0].second.validity_days, "15");
}

TEST_F(SheetForms, AProfileThatCannotBeKeptExactlyIsRefusedWithAMessage) {
    Texts profile(16, "");
    profile[0] = "星辉\xff光电";  // not UTF-8: a UTF-16 store could not give it back
    choose("报价单设置…", profile);
    EXPECT_EQ(fake->warnings(), Texts{"无法保存报价单设置。"});
    EXPECT_FALSE(fake->settings.contains("profile/company"));
}

}  // namespace
}  // namespace pixtallo::ui
