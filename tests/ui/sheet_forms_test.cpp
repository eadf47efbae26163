// The forms of the quote sheets on the fake toolkit: the seller's profile kept across starts and
// asked about while empty, the buyer's form before either sheet and its prefill, kept across
// starts too, its item lines as a grid, Escape writing nothing, the totals handed on, entries
// refused all together each on its cell, the question about a rate below 1 %, and one number for
// the sheets of one quote.

#include "ui/main_window/sheet_forms.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "recording_handlers.hpp"
#include "settings/fake/fake_settings_file.hpp"
#include "tests/test_names.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"

namespace pixtallo::ui {
namespace {

using engine::Field;
using Texts = std::vector<std::string>;

// The texts of the whole buyer's form: the buyer's five fields and 12 lines of five cells.
Texts padded(Texts texts) {
    texts.resize(5 + 12 * 5);
    return texts;
}
// 客户, 项目, 联系人, 电话, 税率(%), then 名称, 规格, 数量, 单位 and 单价 of three lines of
// 数量 1 (blank reads 1) and nine blank rows.
// clang-format off
const Texts worked_buyer = padded({"甲公司", "会议室屏", "李经理", "139 0000 1111", "13",
                                   "安装调试费", "", "1", "项", "3000",
                                   "运输费", "", "", "", "800",
                                   "优惠", "", "", "", "-500"});
// clang-format on
// The field of the cell of line `line` (from 1) in `column` (名称 0 ... 单价 4).
constexpr std::size_t cell(std::size_t line, std::size_t column) {
    return 5 + (line - 1) * 5 + column;
}

class SheetForms : public testing::Test {
  protected:
    SheetForms() {
        settings_file.settings["profile/company"] = "星辉光电";  // a profile: no question about it
        open();
    }

    void open() {
        fake = std::make_unique<fake::FakeBackend>();
        handlers = std::make_unique<RecordingHandlers>(*fake);
        toolkit = std::make_unique<Toolkit>(*fake);
        window = std::make_unique<MainWindow>(*toolkit, store, *handlers, *handlers, browsers);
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
    // The form answered with `texts` (none: Escape, as also once it shows problems), then the
    // item chosen from the menu.
    void choose(const char* item, std::optional<Texts> texts = std::nullopt) {
        fake->fill_form = [texts](Texts, const Texts& problems) {
            return problems.empty() ? texts : std::nullopt;
        };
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

    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    std::unique_ptr<fake::FakeBackend> fake;
    std::unique_ptr<RecordingHandlers> handlers;
    launch::fake::FakeBrowserServices browsers;
    std::unique_ptr<Toolkit> toolkit;
    std::unique_ptr<MainWindow> window;
};

TEST_F(SheetForms, TheBuyersFormComesFirstAndItsTotalsReachTheSheet) {
    quote_worked_example();
    choose("生成客户报价单…", worked_buyer);
    ASSERT_EQ(fake->forms().size(), 1u);
    EXPECT_EQ(fake->forms()[0].title, "报价单：客户与附加项目");
    const auto& fields = fake->forms()[0].fields;
    ASSERT_EQ(fields.size(), 65u);
    EXPECT_EQ(Texts(fields.begin(), fields.begin() + 7),
              (Texts{"客户=", "项目=", "联系人=", "电话=", "税率(%)=", "明细1名称=",
                     "明细1规格="}));
    EXPECT_EQ(fields.back(), "明细12单价=");
    // 含税合计 39267.05: 31449.60 + 3000 + 800 - 500, and 13 % of it rounded up at the fen.
    EXPECT_EQ(sheet_calls(), Texts{"报价单 5.2 3926705"});
    ASSERT_EQ(handlers->orders.size(), 1u);
    EXPECT_EQ(handlers->orders[0].first.customer, "甲公司");
    EXPECT_EQ(handlers->orders[0].first.lines[2].unit_price, "-500");
}

TEST_F(SheetForms, EscapeWritesNothingAndTheNextFormOffersTheLastEntries) {
    quote_worked_example();
    choose("生成客户报价单…");  // Escape
    EXPECT_TRUE(sheet_calls().empty());
    fake->fill_form = [](Texts, const Texts&) { return std::optional(worked_buyer); };
    fake->press_key(Key::P, false, true);  // Ctrl+P asks the same
    choose("生成客户报价单…", std::nullopt);
    ASSERT_EQ(fake->forms().size(), 3u);
    EXPECT_EQ(fake->forms()[2].fields[0], "客户=甲公司");
    EXPECT_EQ(fake->forms()[2].fields[cell(3, 4)], "明细3单价=-500");
    EXPECT_EQ(sheet_calls().size(), 1u);
}

TEST_F(SheetForms, TheCostingSheetAsksForTheBuyerAndSharesTheNumberOfTheSameQuote) {
    quote_worked_example();
    choose("生成客户报价单…", worked_buyer);
    choose("生成成本明细…");  // Escape: no costing sheet with the last buyer unseen
    ASSERT_EQ(fake->forms().size(), 2u);
    EXPECT_EQ(fake->forms()[1].title, "报价单：客户与附加项目");
    EXPECT_EQ(fake->forms()[1].fields[0], "客户=甲公司");  // offered again
    choose("生成成本明细…", worked_buyer);
    choose("生成客户报价单…", worked_buyer);  // the same quote again: the same number
    fake->type(control_id("报价"), "2900");
    choose("生成成本明细…", worked_buyer);  // another quote: a number of its own
    Texts other_buyer = worked_buyer;
    other_buyer[0] = "乙公司";
    choose("生成成本明细…", other_buyer);  // another buyer: a number of its own too
    EXPECT_EQ(sheet_calls(), (Texts{"报价单 5.2 3926705", "成本明细 5.2 3926705 N1",
                                    "报价单 5.2 3926705 N1", "成本明细 5.2 4053626",
                                    "成本明细 5.2 4053626"}));
    EXPECT_EQ(handlers->orders[1].first.customer, "甲公司");
    EXPECT_EQ(handlers->orders[4].first.customer, "乙公司");
}

TEST_F(SheetForms, AFreshStartAsksForTheBuyerOfTheCostingSheet) {
    quote_worked_example();
    choose("生成成本明细…", worked_buyer);
    ASSERT_EQ(fake->forms().size(), 1u);
    ASSERT_EQ(handlers->orders.size(), 1u);
    EXPECT_EQ(handlers->orders[0].first.customer, "甲公司");
}

// The next start's first form offers the last sheet's entries, every one of them; an Escape
// there keeps them as they were.
TEST_F(SheetForms, TheNextStartOffersTheLastSheetsEntries) {
    quote_worked_example();
    choose("生成客户报价单…", worked_buyer);
    open();
    quote_worked_example();
    choose("生成客户报价单…");  // Escape
    ASSERT_EQ(fake->forms().size(), 1u);
    Texts offered;
    for (const std::string& field : fake->forms()[0].fields) {
        offered.push_back(field.substr(field.find('=') + 1));
    }
    EXPECT_EQ(offered, worked_buyer);
    EXPECT_EQ(settings_file.settings.at("buyer/extra3_price"), "-500");
}

// A form kept before lines had quantities offers its name and amount as a line of 数量 1; the
// next sheet keeps it in the new keys and drops the old.
TEST_F(SheetForms, AnOlderKeptFormsAmountsComeBackAsLinesOfOne) {
    settings_file.settings["buyer/extra2_name"] = "运输费";
    settings_file.settings["buyer/extra2_amount"] = "800";
    open();
    quote_worked_example();
    choose("生成客户报价单…");  // Escape
    ASSERT_EQ(fake->forms().size(), 1u);
    EXPECT_EQ(fake->forms()[0].fields[cell(2, 0)], "明细2名称=运输费");
    EXPECT_EQ(fake->forms()[0].fields[cell(2, 2)], "明细2数量=");  // blank: 1
    EXPECT_EQ(fake->forms()[0].fields[cell(2, 4)], "明细2单价=800");
    choose("生成客户报价单…", worked_buyer);
    EXPECT_EQ(settings_file.settings.count("buyer/extra2_amount"), 0u);
    EXPECT_EQ(settings_file.settings.at("buyer/extra2_price"), "800");
    EXPECT_EQ(settings_file.settings.at("buyer/extra2_quantity"), "");
}

// Each refused OK lists every problem in the form's order, keeps the entries and focuses the
// first field named.
TEST_F(SheetForms, FaultyEntriesAreListedTogetherAndTheFormStaysOpen) {
    quote_worked_example();
    Texts wrong = worked_buyer;
    wrong[4] = "十三";    // 税率(%)
    wrong[cell(1, 0)] = "";      // 明细1名称, its 数量 and 单价 kept
    wrong[cell(2, 4)] = "";      // 明细2单价 of 运输费
    wrong[cell(3, 4)] = "-5千";  // 明细3单价
    std::vector<Texts> seen;  // what the form held at each attempt
    fake->fill_form = [&](Texts texts, const Texts&) {
        seen.push_back(texts);
        return std::optional(seen.size() == 1 ? wrong : worked_buyer);
    };
    fake->menu_choice = "生成客户报价单…";
    ASSERT_TRUE(fake->right_press(control_id("标签17")));
    ASSERT_EQ(fake->forms().size(), 1u);
    const auto& refusals = fake->forms()[0].refusals;
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].problems,
              (Texts{"税率“十三”不是 0 到 100 之间的数字（最多四位小数），如 13 或 1.5。",
                     "明细1名称为空：请填写名称，或清空这一行。",
                     "明细2单价为空：请填写如 3000 或 -500。",
                     "明细3单价“-5千”不是数字，请填写如 3000 或 -500。"}));
    EXPECT_EQ(refusals[0].focused, "税率(%)");  // down the form, as the list reads
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], wrong);  // the entries as typed, to be mended
    EXPECT_EQ(sheet_calls(), Texts{"报价单 5.2 3926705"});
    EXPECT_TRUE(fake->warnings().empty());
}

TEST_F(SheetForms, APayableBelowZeroIsRefusedWithoutNamingAField) {
    quote_worked_example();
    Texts wrong = worked_buyer;
    wrong[cell(3, 4)] = "-50000";
    choose("生成客户报价单…", wrong);  // Escape once it is refused
    EXPECT_TRUE(sheet_calls().empty());
    ASSERT_EQ(fake->forms()[0].refusals.size(), 1u);
    EXPECT_EQ(fake->forms()[0].refusals[0].problems,
              Texts{"含税合计为 -16667.95 元，低于 0：请检查明细的金额。"});
    EXPECT_EQ(fake->forms()[0].refusals[0].focused, "");
}

// A rate below 1 % is asked about; 返回修改 opens the form again on the entries as typed.
TEST_F(SheetForms, ARateThatLooksLikeAFractionIsAskedAbout) {
    quote_worked_example();
    Texts fraction = worked_buyer;
    fraction[4] = "0.13";
    fake->fill_form = [&, calls = 0](Texts, const Texts&) mutable {
        return ++calls == 1 ? std::optional(fraction) : std::nullopt;
    };
    fake->press_key(Key::P, false, true);  // 返回修改, then Escape on the form
    ASSERT_EQ(fake->questions().size(), 1u);
    EXPECT_EQ(fake->questions()[0].message, "税率 0.13% 是否应为 13%？");
    EXPECT_EQ(fake->questions()[0].stay, "返回修改");
    EXPECT_EQ(fake->questions()[0].proceed, "仍然生成");
    ASSERT_EQ(fake->forms().size(), 2u);
    EXPECT_EQ(fake->forms()[1].fields[4], "税率(%)=0.13");
    EXPECT_EQ(fake->forms()[1].fields[0], "客户=甲公司");
    EXPECT_TRUE(sheet_calls().empty());

    fake->proceed_on_questions = true;  // 仍然生成: 0.13 % as typed
    choose("生成客户报价单…", fraction);
    EXPECT_EQ(sheet_calls(), Texts{"报价单 5.2 3479477"});  // 34749.60 and 0.13 % of it

    choose("生成客户报价单…", worked_buyer);  // 13 % asks nothing
    EXPECT_EQ(fake->questions().size(), 2u);
}

// While the profile is empty, the first sheet of a session asks about it: 去填写 opens the
// profile's form and goes on to the sheet, 直接生成 goes straight on. Once asked, a session asks
// no more; a new start asks again while the profile is still empty.
TEST_F(SheetForms, AnEmptyProfileIsAskedAboutOnceASession) {
    settings_file.settings.clear();
    open();
    quote_worked_example();
    Texts profile(16, "");
    profile[0] = "星辉光电";
    fake->fill_form = [&](Texts texts, const Texts&) {
        return std::optional(texts.size() == profile.size() ? profile : worked_buyer);
    };
    fake->press_key(Key::P, false, true);  // the default: 去填写
    ASSERT_EQ(fake->questions().size(), 1u);
    EXPECT_EQ(fake->questions()[0].stay, "去填写");
    EXPECT_EQ(fake->questions()[0].proceed, "直接生成");
    ASSERT_EQ(fake->forms().size(), 2u);
    EXPECT_EQ(fake->forms()[0].title, "报价单设置");
    EXPECT_EQ(fake->forms()[1].title, "报价单：客户与附加项目");
    ASSERT_EQ(handlers->orders.size(), 1u);
    EXPECT_EQ(handlers->orders[0].second.company, "星辉光电");  // the sheet has its letterhead

    // 直接生成 on an empty profile: the sheet without a letterhead, and no more asking.
    settings_file.settings.clear();
    open();
    quote_worked_example();
    fake->proceed_on_questions = true;
    choose("生成成本明细…", worked_buyer);
    choose("生成客户报价单…", worked_buyer);
    EXPECT_EQ(fake->questions().size(), 1u);
    EXPECT_EQ(sheet_calls().size(), 2u);
    EXPECT_EQ(handlers->orders[0].second.company, "");

    open();  // still empty at the next start: asked again
    quote_worked_example();
    choose("生成客户报价单…", worked_buyer);
    EXPECT_EQ(fake->questions().size(), 1u);
}

// The terms take several lines in the profile's form; the rest one line each.
TEST_F(SheetForms, TheTermsAreMultiLineFields) {
    choose("报价单设置…");
    ASSERT_EQ(fake->forms().size(), 1u);
    EXPECT_EQ(fake->forms()[0].multi_line, (Texts{"税务说明", "付款方式", "交货期", "质保", "备注"}));
    quote_worked_example();
    choose("生成客户报价单…");
    EXPECT_TRUE(fake->forms()[1].multi_line.empty());
}

TEST_F(SheetForms, TheProfileIsKeptAcrossStartsAndOfferedFilled) {
    settings_file.settings.clear();
    open();
    choose("报价单设置…");  // Escape: nothing kept
    ASSERT_EQ(fake->forms().size(), 1u);
    EXPECT_EQ(fake->forms()[0].title, "报价单设置");
    EXPECT_EQ(fake->forms()[0].fields[0], "公司名称=");
    EXPECT_EQ(fake->forms()[0].fields[14], "有效期(天)=30");
    EXPECT_TRUE(settings_file.settings.empty());

    Texts profile = {"星辉光电", "深圳市宝安区", "0755-2888 6666", "张伟", "138 0013 8000",
                     "sales@example.cn", "星辉光电", "工商银行", "4000 0232", "9144030",
                     "以上价格含13%增值税专用发票", "预付 30%", "15 天", "两年", "15",
                     "第一行\n[section]\nkey=value"};
    choose("报价单设置…", profile);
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
    settings_file.settings.clear();
    open();
    Texts profile(16, "");
    profile[0] = "星辉\xff光电";  // not UTF-8: a UTF-16 store could not give it back
    choose("报价单设置…", profile);
    EXPECT_EQ(fake->warnings(), Texts{"无法保存报价单设置。"});
    EXPECT_FALSE(settings_file.settings.contains("profile/company"));
}

// The lines are a grid of 12 rows under one heading row; Tab, going down the fields, goes along
// a row (名称 to 单价) and then on to the next row.
TEST_F(SheetForms, TheLinesAreAGridTabGoesAlongRowByRow) {
    quote_worked_example();
    choose("生成客户报价单…");
    ASSERT_EQ(fake->forms().size(), 1u);
    const auto& form = fake->forms()[0];
    ASSERT_EQ(form.grid.size(), 13u);
    EXPECT_EQ(form.grid[0], "名称(11) | 规格(11) | 数量(5) | 单位(3) | 单价(6)");
    EXPECT_EQ(form.grid[1], "1: 明细1名称 | 明细1规格 | 明细1数量 | 明细1单位 | 明细1单价");
    EXPECT_EQ(form.grid[12], "12: 明细12名称 | 明细12规格 | 明细12数量 | 明细12单位 | 明细12单价");
    // The grid's cells read row by row are the fields in Tab's order, after the buyer's five.
    std::string tab_order;
    for (std::size_t i = 5; i < form.fields.size(); ++i) {
        const std::string label = form.fields[i].substr(0, form.fields[i].find('='));
        tab_order += ((i - 5) % 5 == 0 ? "|" : " ") + label;
    }
    std::string rows;
    for (std::size_t row = 1; row < form.grid.size(); ++row) {
        std::string line = form.grid[row].substr(form.grid[row].find(": ") + 2);
        for (std::size_t bar; (bar = line.find(" | ")) != std::string::npos;) {
            line.replace(bar, 3, " ");
        }
        rows += "|" + line;
    }
    EXPECT_EQ(tab_order, rows);
    EXPECT_TRUE(form.multi_line.empty());
}

// 数量 x 单价 of a line reaches 合计 and the sheet, the line whole.
TEST_F(SheetForms, ALinesQuantityTimesItsPriceReachesTheSheet) {
    quote_worked_example();
    Texts buyer = worked_buyer;
    const Texts card = {"接收卡", "A8s", "26", "张", "85"};
    std::ranges::copy(card, buyer.begin() + cell(4, 0));
    choose("生成客户报价单…", buyer);
    // 34749.60 + 26 x 85 = 36959.60, and 13 % of it, 4804.748, at the fen.
    EXPECT_EQ(sheet_calls(), Texts{"报价单 5.2 4176435"});
    ASSERT_EQ(handlers->orders.size(), 1u);
    ASSERT_EQ(handlers->orders[0].first.lines.size(), 4u);
    EXPECT_EQ(handlers->orders[0].first.lines[3],
              (engine::quote::ItemLine{"接收卡", "A8s", "26", "张", "85"}));
}

using engine::quote::BuyerEntries;
using engine::quote::ItemLine;

// 13 lines of a name and a price, 1 ... 13.
std::vector<ItemLine> thirteen_lines() {
    std::vector<ItemLine> lines;
    for (int i = 1; i <= 13; ++i) {
        lines.push_back({"项目" + std::to_string(i), "", "", "", std::to_string(i)});
    }
    return lines;
}

struct RoundTripCase {
    const char* name;
    BuyerEntries entries;
};

class BuyerFormRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The entries a form opens with are the entries its texts give back, every line in its place.
TEST_P(BuyerFormRoundTrip, GivesBackTheEntriesItOpensWith) {
    const BuyerEntries& entries = GetParam().entries;
    Texts texts;
    for (const FormField& field : buyer_form(entries)) {
        texts.push_back(field.text);
    }
    EXPECT_EQ(texts.size(), 5 + 5 * std::max<std::size_t>(12, entries.lines.size()));
    EXPECT_EQ(buyer_from_form(texts), entries);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Entries, BuyerFormRoundTrip,
    testing::Values(
        RoundTripCase{"NoLines", {"甲公司", "", "", "", "13", {}}},
        RoundTripCase{"QuantitiesUnitsAndADiscount",
                      {"", "会议室", "", "", "",
                       {{"接收卡", "A8s", "26", "张", "85"},
                        {"屏体钢结构", "镀锌方管 40×40", "11.232", "平方米", "120.5"},
                        {"优惠", "", "1", "项", "-500"}}}},
        RoundTripCase{"ABlankRowKeepsItsPlace",
                      {"", "", "", "", "", {{"运输费", "", "", "", "800"}, {}, {"安装费", "", "", "", "3000"}}}},
        RoundTripCase{"ThirteenLinesKeepTheirRows", {"", "", "", "", "", thirteen_lines()}}),
    test::names_from(&RoundTripCase::name));
// clang-format on

struct ProblemCase {
    const char* name;
    std::vector<ItemLine> lines;
    // Each problem as "the label of the field it focuses: its message", in the form's order.
    Texts problems;
};

class BuyerFormProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(BuyerFormProblems, AreListedTogetherEachOnItsCell) {
    BuyerEntries entries;
    entries.lines = GetParam().lines;
    const std::vector<FormField> form = buyer_form(entries);
    Texts texts;
    for (const FormField& field : form) {
        texts.push_back(field.text);
    }
    Texts problems;
    for (const FormProblem& problem : buyer_problems(100000, 0, texts)) {
        problems.push_back((problem.field ? std::string(form.at(*problem.field).label) : "") +
                           ": " + problem.message);
    }
    EXPECT_EQ(problems, GetParam().problems);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, BuyerFormProblems,
    testing::Values(
        ProblemCase{"QuantityWithoutAName", {{}, {"", "", "2", "", "85"}},
                    {"明细2名称: 明细2名称为空：请填写名称，或清空这一行。"}},
        ProblemCase{"PriceWithoutAName", {{"", "", "", "", "800"}},
                    {"明细1名称: 明细1名称为空：请填写名称，或清空这一行。"}},
        ProblemCase{"QuantityNotANumber", {{"接收卡", "", "二十六", "张", "85"}},
                    {"明细1数量: 明细1数量“二十六”不是数字，请填写如 26 或 11.232，或留空表示 1。"}},
        ProblemCase{"ThirteenLines", thirteen_lines(),
                    {"明细13名称: 明细最多 12 行，现有 13 行：请合并或删去几行。"}},
        ProblemCase{"AllAtOnceDownTheForm",
                    {{"接收卡", "", "2x", "张", "85"}, {}, {"", "", "3", "", ""}},
                    {"明细1数量: 明细1数量“2x”不是数字，请填写如 26 或 11.232，或留空表示 1。",
                     "明细3名称: 明细3名称为空：请填写名称，或清空这一行。",
                     "明细3单价: 明细3单价为空：请填写如 3000 或 -500。"}}),
    test::names_from(&ProblemCase::name));
// clang-format on

}  // namespace
}  // namespace pixtallo::ui
