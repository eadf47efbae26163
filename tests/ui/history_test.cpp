// The quote history on the fake toolkit: the log's rows searched, opened, shown and exported;
// a kept sheet's quote loaded back, whole, and revised; the customers of the log offered.

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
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

using documents::QuoteLogRecord;
using engine::Field;

const std::string folder = "/home/user/Documents/Pixtallo/";

QuoteLogRecord row(std::string number, std::string customer, std::string file,
                   std::string contact = {}, std::string phone = {}) {
    QuoteLogRecord record;
    // A number of the clock's gives the day; the recording history's N1, N2 ... are of today.
    record.time = number.size() < 8
                      ? "2026-12-13"
                      : number.substr(0, 4) + "-" + number.substr(4, 2) + "-" + number.substr(6, 2);
    record.number = std::move(number);
    record.kind = "报价单";
    record.customer = std::move(customer);
    record.contact = std::move(contact);
    record.phone = std::move(phone);
    record.project = "会议室";
    record.model = "P10-4090";
    record.total = "35538.05";
    record.margin_rate = "31.5%";
    record.file = std::move(file);
    return record;
}

class History : public testing::Test {
  protected:
    History() {
        settings_file.settings["profile/company"] = "星辉光电";  // no question about the profile
        window.open();
    }

    void type(Field field, const char* text) {
        fake.type(control_id(engine::field_name(field)), text);
    }
    std::string text(Field field) const { return fake.text(control_id(engine::field_name(field))); }
    // The worked example's prices, `width` x `height` metres, quoted with P10 4090边框.
    void quote(const char* width, const char* height) {
        for (const auto& [field, text] :
             std::initializer_list<std::pair<Field, const char*>>{{Field::Width, width},
                                                                  {Field::Height, height},
                                                                  {Field::Card, "1500"},
                                                                  {Field::PsuPrice, "75"},
                                                                  {Field::ModulePrice, "95"},
                                                                  {Field::FramePrice, "30"},
                                                                  {Field::Other, "500"},
                                                                  {Field::Price, "2800"}}) {
            type(field, text);
        }
        fake.click(control_id("按钮1"));
    }
    // The form's texts as they open, with `change` applied, then OK.
    void answer_forms(std::function<void(std::vector<std::string>&)> change) {
        fake.fill_form = [change](std::vector<std::string> texts, const auto&) {
            change(texts);
            return std::optional(texts);
        };
    }
    // A sheet of the worked example for 深圳市甲公司, with tax and a line: N1.
    void keep_worked_example() {
        quote("5.2", "2.1");
        answer_forms([](std::vector<std::string>& texts) {
            texts[0] = "深圳市甲公司";
            texts[2] = "王经理";
            texts[3] = "0755-26881234";
            texts[4] = "13";
            texts[5] = "接收卡";
            texts[7] = "26";
            texts[8] = "张";
            texts[9] = "85";
        });
        fake.press_key(Key::P, false, true);
    }
    // Three rows of the log, newest first; the second one's file is gone.
    void three_sheets_one_gone() {
        handlers.log_records = {row("20261213-051155", "深圳市甲公司", "报价单-甲.html"),
                                row("20261201-090000", "广州乙公司", "报价单-乙.pdf"),
                                row("20261120-100000", "深圳丙公司", "报价单-丙.png")};
        handlers.files[folder + "报价单-甲.html"] = "";
        handlers.files[folder + "报价单-丙.png"] = "";
    }
    bool menu_has(std::string_view item) {
        fake.menu_choice.reset();
        fake.right_press(window_id);
        return std::ranges::find(fake.last_menu(), item) != fake.last_menu().end();
    }

    fake::FakeBackend fake;
    RecordingHandlers handlers{fake};
    Toolkit toolkit{fake};
    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    launch::fake::FakeBrowserServices browsers;
    MainWindow window{toolkit, store, handlers, handlers, browsers};
};

TEST_F(History, ShowsTheLogAsReadGreysFilesGoneAndSearchesAsTyped) {
    three_sheets_one_gone();
    fake.list_presses = {{"", std::nullopt, "深圳"}, {"", std::nullopt, "没有这个客户"}};
    ASSERT_TRUE(fake.press_key(Key::H, false, true));

    ASSERT_EQ(fake.lists().size(), 1u);
    const auto& list = fake.lists()[0];
    EXPECT_EQ(list.title, "报价记录");
    EXPECT_TRUE(list.search);
    EXPECT_EQ(list.columns, (std::vector<std::string>{"时间", "编号", "类别", "客户", "项目",
                                                      "型号", "含税合计", "毛利率"}));
    EXPECT_EQ(list.buttons,
              (std::vector<std::string>{"打开", "重新报价", "在文件夹中显示", "导出…", "关闭"}));
    ASSERT_EQ(list.views.size(), 3u);
    EXPECT_EQ(list.views[0],
              (std::vector<std::string>{
                  "> 2026-12-13 | 20261213-051155 | 报价单 | 深圳市甲公司 | 会议室 | P10-4090 | "
                  "35538.05 | 31.5%",
                  "(grey) 2026-12-01 | 20261201-090000 | 报价单 | 广州乙公司 | 会议室 | P10-4090 | "
                  "35538.05 | 31.5%",
                  "2026-11-20 | 20261120-100000 | 报价单 | 深圳丙公司 | 会议室 | P10-4090 | "
                  "35538.05 | 31.5%"}));
    ASSERT_EQ(list.views[1].size(), 2u);
    EXPECT_TRUE(list.views[1][0].starts_with("> 2026-12-13"));
    EXPECT_TRUE(list.views[1][1].starts_with("2026-11-20"));
    EXPECT_TRUE(list.views[2].empty());
    EXPECT_TRUE(fake.warnings().empty());
}

// Rows index the rows shown: after a search, the second row shown is the third of the log.
TEST_F(History, TheButtonsActOnTheRowShownAndAFileGoneIsSaid) {
    three_sheets_one_gone();
    fake.list_presses = {{"打开", 1},         {"", std::nullopt, "深圳"}, {"打开", 1},
                         {"double click", 0}, {"在文件夹中显示", 1},      {"关闭", std::nullopt}};
    fake.press_key(Key::H, false, true);

    EXPECT_EQ(fake.warnings(),
              std::vector<std::string>{"文件已不在：" + folder +
                                       "报价单-乙.pdf\n它可能已被移动、改名或删除。"});
    std::vector<std::string> calls;
    for (const std::string& line : fake.log()) {
        if (line.starts_with("handler")) {
            calls.push_back(line);
        }
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"handler open_file " + folder + "报价单-丙.png",
                                               "handler open_file " + folder + "报价单-甲.html",
                                               "handler show_file " + folder + "报价单-丙.png"}));
}

TEST_F(History, ExportWritesTheRowsShownForASpreadsheet) {
    handlers.log_records = {row("20261213-051155", "深圳市甲公司", "a.html", "王经理", "0755-1"),
                            row("20261201-090000", "=广州乙公司", "b.html")};
    fake.list_presses = {{"", std::nullopt, "广州"}, {"导出…", std::nullopt}};
    fake.press_key(Key::H, false, true);

    EXPECT_EQ(
        handlers.exported,
        "\xEF\xBB\xBF时间,编号,类别,客户,项目,联系人,电话,型号,含税合计,毛利率,文件,修订自\r\n"
        "2026-12-01,20261201-090000,报价单,'=广州乙公司,会议室,,,P10-4090,35538.05,31.5%,"
        "b.html,\r\n");
    EXPECT_EQ(fake.messages(),
              std::vector<std::string>{"已导出 1 条记录：\n" + folder + "报价记录-导出.csv"});
}

// Quote, keep, reload: the same inputs, figures, buyer and lines, and the revised sheet says
// which one it revises, under a number of its own.
TEST_F(History, AKeptSheetComesBackWholeAndItsRevisionSaysSo) {
    keep_worked_example();
    ASSERT_EQ(handlers.orders.size(), 1u);
    const std::string first = folder + "报价单-N1-深圳市甲公司.html";
    ASSERT_TRUE(handlers.files.contains(first));
    // The log names the PDF saved beside the sheet: the sheet is what comes back.
    handlers.log_records = {row("N1", "深圳市甲公司", "报价单-N1-深圳市甲公司.pdf")};
    handlers.files[folder + "报价单-N1-深圳市甲公司.pdf"] = "%PDF-";
    const std::string total = text(Field::Total);
    quote("6", "3");
    fake.click(control_id("按钮5"));

    fake.list_presses = {{"重新报价", 0}};
    fake.press_key(Key::H, false, true);
    ASSERT_TRUE(fake.warnings().empty()) << fake.warnings().front();
    EXPECT_EQ(text(Field::Width), "5.2");
    EXPECT_EQ(text(Field::Height), "2.1");
    EXPECT_EQ(text(Field::Total), total);
    EXPECT_EQ(fake.messages().back(),
              "已载入报价单 N1。\n修改后按 Ctrl+P 生成新的报价单，它将注明“修订自 报价单号 "
              "N1”。");
    EXPECT_FALSE(menu_has("报价单中已有 1 块屏 (disabled)"));

    answer_forms([](std::vector<std::string>&) {});
    fake.press_key(Key::P, false, true);
    ASSERT_EQ(handlers.orders.size(), 2u);
    EXPECT_EQ(handlers.orders[1].first, handlers.orders[0].first);
    const std::string revised = folder + "报价单-N2-深圳市甲公司.html";
    ASSERT_TRUE(handlers.files.contains(revised));
    EXPECT_NE(handlers.files[revised].find("修订自 报价单号 N1"), std::string::npos);
    EXPECT_EQ(handlers.files[first].find("修订自"), std::string::npos);

    // The customer asked for 6 m: the width changed, the sheet still revises N1. Another
    // customer's sheet revises nothing.
    type(Field::Width, "6");
    fake.press_key(Key::P, false, true);
    EXPECT_NE(handlers.files[folder + "报价单-N3-深圳市甲公司.html"].find("修订自 报价单号 N1"),
              std::string::npos);
    answer_forms([](std::vector<std::string>& texts) { texts[0] = "广州乙公司"; });
    fake.press_key(Key::P, false, true);
    EXPECT_EQ(handlers.files[folder + "报价单-N4-广州乙公司.html"].find("修订自"),
              std::string::npos);
}

TEST_F(History, AJobComesBackAsTheScreensOfTheQuoteBeingBuilt) {
    quote("5.2", "2.1");
    fake.press_key(Key::Enter, false, true);
    quote("2", "1");
    fake.press_key(Key::Enter, false, true);
    answer_forms([](std::vector<std::string>& texts) { texts[2] = "侧屏"; });
    fake.press_key(Key::P, false, true);
    fake.proceed_on_questions = true;
    fake.menu_choice = "清空报价单…";
    fake.right_press(window_id);
    quote("3", "1");

    fake.file_choice = folder + "报价单-N1.pdf";
    ASSERT_TRUE(fake.press_key(Key::O, false, true));
    EXPECT_EQ(fake.file_choosers(),
              std::vector<std::string>{"打开报价单 | /home/user/Documents/Pixtallo | 报价单 "
                                       "(*.html *.htm *.pdf *.png *.json)"});
    EXPECT_EQ(text(Field::Width), "5.2");
    EXPECT_TRUE(menu_has("报价单中已有 2 块屏 (disabled)"));
    answer_forms([](std::vector<std::string>&) {});
    fake.press_key(Key::P, false, true);
    ASSERT_EQ(handlers.screens.size(), 2u);
    EXPECT_EQ(handlers.screens[1], handlers.screens[0]);
    EXPECT_EQ(handlers.orders[1].first, handlers.orders[0].first);
}

TEST_F(History, ACancelledChooserChangesNothing) {
    quote("5.2", "2.1");
    fake.press_key(Key::O, false, true);
    EXPECT_EQ(fake.file_choosers().size(), 1u);
    EXPECT_TRUE(fake.messages().empty());
    EXPECT_TRUE(fake.warnings().empty());
    EXPECT_EQ(text(Field::Width), "5.2");
}

std::string sheet_with_block(std::string_view json) {
    return "<!DOCTYPE html><html><body><main>报价单</main><script type=\"application/json\" "
           "id=\"pixtallo-quote\">" +
           std::string(json) + "</script></body></html>";
}

struct Unreloadable {
    const char* label;
    std::string bytes;
    const char* said;
};

class SheetsThatCannotBeReloaded : public History,
                                   public testing::WithParamInterface<Unreloadable> {};

const Unreloadable unreloadable[] = {
    {"OlderVersionWithoutBlock", "<!DOCTYPE html><html><body>报价单 20101212</body></html>",
     "这份报价单中没有可重新载入的报价数据：它可能由旧版本的 Pixtallo 生成，或者不是 Pixtallo "
     "保存的报价单。"},
    {"DamagedJson", sheet_with_block(R"({"格式": "pixtallo-quote", "版本": 1, "屏": [)"),
     "报价单中的报价数据已损坏或被改动："},
    {"KeyEditedByHand",
     sheet_with_block(R"({"格式": "pixtallo-quote", "版本": 1, "顾客": "甲", "屏": []})"),
     "报价单中的报价数据已损坏或被改动："},
    {"ModelNamingNothing",
     sheet_with_block(R"({"格式": "pixtallo-quote", "版本": 1, "屏": [{"型号": "P7-9999"}]})"),
     "无法按报价单中的数据重新报价："},
};

TEST_P(SheetsThatCannotBeReloaded, AreSaidAndChangeNothing) {
    quote("5.2", "2.1");
    fake.press_key(Key::Enter, false, true);
    type(Field::Width, "7");
    handlers.files[folder + "旧.html"] = GetParam().bytes;
    fake.file_choice = folder + "旧.html";
    fake.press_key(Key::O, false, true);

    ASSERT_EQ(fake.warnings().size(), 1u);
    EXPECT_NE(fake.warnings()[0].find(GetParam().said), std::string::npos) << fake.warnings()[0];
    EXPECT_TRUE(fake.warnings()[0].starts_with("无法重新报价 " + folder + "旧.html：\n"));
    EXPECT_TRUE(fake.warnings()[0].ends_with("\n窗口中的报价未作改动。"));
    EXPECT_EQ(text(Field::Width), "7");
    EXPECT_TRUE(menu_has("报价单中已有 1 块屏 (disabled)"));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetsThatCannotBeReloaded, testing::ValuesIn(unreloadable),
                         test::names_from(&Unreloadable::label));

// The sheet carries the products it quotes: one deleted from 我的产品 since still reloads.
TEST_F(History, AProductNoLongerKeptStillReloadsFromTheSheet) {
    handlers.files[folder + "侧屏.html"] = sheet_with_block(
        R"({"格式": "pixtallo-quote", "版本": 1, "编号": "20261213-051155", "客户": "甲",
            "产品": [{"名称": "P2.5 旧款", "类型": "单元板", "宽": "320", "高": "160",
                      "像素宽": "128", "像素高": "64", "边框余量": "40", "每电源带": "8"}],
            "屏": [{"型号": "P2.5 旧款", "长": "2", "高": "1", "控制卡": "800", "板单价": "160",
                    "电源单价": "75", "边框单价": "30", "其它费用": "0", "报价": "5200"}]})");
    fake.file_choice = folder + "侧屏.html";
    fake.press_key(Key::O, false, true);
    ASSERT_TRUE(fake.warnings().empty()) << fake.warnings().front();
    EXPECT_EQ(text(Field::Width), "2");
    EXPECT_EQ(text(Field::ModulePrice), "160");
    EXPECT_TRUE(menu_has("当前产品：P2.5 旧款 (disabled)"));
    EXPECT_EQ(text(Field::Total), "10192");
}

TEST_F(History, TheCustomerFieldOffersTheLogsCustomersAndFillsTheirContact) {
    handlers.log_records = {row("20261213-051155", "深圳市甲公司", "a.html", "王经理", "0755-1"),
                            row("20261201-090000", "广州乙公司", "b.html", "李经理", "020-2"),
                            row("20261120-100000", "深圳市甲公司", "c.html", "旧联系人", "0")};
    fake.suggestion_picks["客户"] = "广州乙公司";
    answer_forms([](std::vector<std::string>&) {});
    quote("5.2", "2.1");
    fake.press_key(Key::P, false, true);

    ASSERT_EQ(fake.forms().size(), 1u);
    EXPECT_EQ(fake.forms()[0].suggestions,
              std::vector<std::string>{"客户=深圳市甲公司/广州乙公司"});
    ASSERT_EQ(handlers.orders.size(), 1u);
    const engine::quote::BuyerEntries& buyer = handlers.orders[0].first;
    EXPECT_EQ(buyer.customer, "广州乙公司");
    EXPECT_EQ(buyer.contact, "李经理");
    EXPECT_EQ(buyer.phone, "020-2");
}

}  // namespace
}  // namespace pixtallo::ui
