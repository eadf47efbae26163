// 保存为 PDF… and 保存为图片… on the fake toolkit and a fake browser: the sheet kept but not
// opened, the window going on while the browser prints, the log row naming the file that came of
// it, and each way printing fails leaving the HTML sheet to send.

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "documents/sheets.hpp"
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

const std::string sheets_folder = "/home/user/Documents/Pixtallo/";
const std::string sheet = sheets_folder + "报价单-N1-甲公司.html";

// Public: the cases' ways in drive it.
class SavingSheets : public testing::Test {
  public:
    SavingSheets() {
        fake.fill_form = [](std::vector<std::string> texts, const auto&) {
            texts[0] = "甲公司";  // 客户
            return std::optional(texts);
        };
        settings_file.settings["profile/company"] = "星辉光电";
        window.open();
        const std::pair<Field, const char*> worked_example[] = {
            {Field::Width, "5.2"},   {Field::Height, "2.1"},     {Field::Card, "1500"},
            {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
            {Field::Other, "500"},   {Field::Price, "2800"},
        };
        for (const auto& [field, text] : worked_example) {
            fake.type(control_id(engine::field_name(field)), text);
        }
        fake.click(control_id("按钮1"));
    }

    void choose(const char* item) {
        fake.menu_choice = item;
        ASSERT_TRUE(fake.right_press(window_id));
    }
    std::vector<std::string> handler_calls() const {
        std::vector<std::string> calls;
        std::ranges::copy_if(fake.log(), std::back_inserter(calls),
                             [](const std::string& line) { return line.starts_with("handler "); });
        return calls;
    }
    bool browser_called(const std::string& call) const {
        return std::ranges::find(browsers.calls, call) != browsers.calls.end();
    }
    // The two items as the menu shows them now.
    std::vector<std::string> saving_items() {
        fake.menu_choice.reset();
        fake.right_press(window_id);
        return {fake.last_menu()[3], fake.last_menu()[4]};
    }

    fake::FakeBackend fake;
    RecordingHandlers handlers{fake};
    launch::fake::FakeBrowserServices browsers;
    Toolkit toolkit{fake};
    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    MainWindow window{toolkit, store, handlers, handlers, browsers};
};

// Each way in, and the file each makes beside the sheet.
struct Saving {
    const char* label;
    std::function<void(SavingSheets&)> start;
    const char* printed;  // the browser's option naming its output
    std::string file;     // beside the sheet
    const char* message;
};

const Saving savings[] = {
    {"pdf_item", [](SavingSheets& t) { t.choose("保存为 PDF…"); }, "--print-to-pdf=",
     "报价单-N1-甲公司.pdf", "报价单PDF已保存在 "},
    {"pdf_shortcut", [](SavingSheets& t) { t.fake.press_key(Key::P, true, true); },
     "--print-to-pdf=", "报价单-N1-甲公司.pdf", "报价单PDF已保存在 "},
    {"picture_item", [](SavingSheets& t) { t.choose("保存为图片…"); }, "--screenshot=",
     "报价单-N1-甲公司.png", "报价单图片已保存在 "},
};

class EachSaving : public SavingSheets, public testing::WithParamInterface<Saving> {};

TEST_P(EachSaving, KeepsTheSheetUnopenedThenLogsShowsAndNamesTheFile) {
    const Saving& saving = GetParam();
    browsers.printed = saving.file.ends_with(".pdf") ? launch::fake::fake_pdf
                                                     : launch::fake::fake_png;
    browsers.looks_until_exit = 2;
    saving.start(*this);
    EXPECT_EQ(handler_calls(), std::vector<std::string>{"handler keep_sheet 报价单 5.2 3144960"});
    // A picture shows the sheet as it prints, without its on-screen hints.
    const bool picture = saving.file.ends_with(".png");
    EXPECT_EQ(browsers.arguments.back(),
              "file://" + sheet +
                  std::string(picture ? documents::sheet_as_printed_fragment : ""));
    EXPECT_EQ(std::ranges::count_if(browsers.arguments,
                                    [&](const std::string& a) { return a.starts_with(saving.printed); }),
              1);

    fake.advance(200);  // two looks: still printing
    EXPECT_TRUE(fake.busy_cursor());
    EXPECT_TRUE(fake.messages().empty());
    fake.advance(100);
    const std::string output = sheets_folder + saving.file;
    EXPECT_EQ(browsers.files.at(output), *browsers.printed);
    EXPECT_EQ(handler_calls(), (std::vector<std::string>{"handler keep_sheet 报价单 5.2 3144960",
                                                         "handler log_sheet 报价单 N1 " +
                                                             saving.file}));
    EXPECT_EQ(browsers.calls.back(), "show_in_folder " + output);
    EXPECT_EQ(fake.messages(), std::vector<std::string>{saving.message + output + "。"});
    EXPECT_TRUE(fake.warnings().empty());
    EXPECT_FALSE(fake.busy_cursor());
    EXPECT_FALSE(fake.ticker_running());
    EXPECT_TRUE(browsers.folders.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, EachSaving, testing::ValuesIn(savings),
                         test::names_from(&Saving::label));

// While the browser prints, the window goes on with the wait cursor, and neither item (nor its
// shortcut) starts another; the sheets and the rest of the menu still work.
TEST_F(SavingSheets, WhilePrintingBothItemsWaitAndTheRestWorks) {
    EXPECT_EQ(saving_items(), (std::vector<std::string>{"保存为 PDF…", "保存为图片…"}));
    browsers.looks_until_exit = -1;
    choose("保存为图片…");
    EXPECT_TRUE(fake.busy_cursor());
    EXPECT_EQ(saving_items(),
              (std::vector<std::string>{"保存为 PDF… (disabled)", "保存为图片… (disabled)"}));
    EXPECT_TRUE(fake.press_key(Key::P, true, true));
    EXPECT_EQ(fake.beeps(), 1);
    fake.advance(1000);
    choose("生成成本明细…");
    EXPECT_EQ(handler_calls(), (std::vector<std::string>{
                                   "handler keep_sheet 报价单 5.2 3144960",
                                   "handler keep_and_open_sheet 成本明细 5.2 3144960 N1",
                               }));
    EXPECT_EQ(std::ranges::count(browsers.calls, "start_watched /usr/bin/chromium"), 1);

    browsers.looks_until_exit = 0;
    fake.advance(100);
    EXPECT_FALSE(fake.busy_cursor());
    EXPECT_EQ(saving_items(), (std::vector<std::string>{"保存为 PDF…", "保存为图片…"}));
}

// Each failure is told with the browser's reason and where the HTML sheet is, which the log row
// then names; the window goes on.
struct Failure {
    const char* label;
    void (*arrange)(launch::fake::FakeBrowserServices&);
    std::int64_t waited;  // on the virtual clock, before the user is told (a look each 100 ms)
    std::string message;
};

const Failure failures[] = {
    {"no_browser", [](launch::fake::FakeBrowserServices& b) { b.browsers.clear(); }, 0,
     "没有找到可以生成PDF的浏览器（查找了 chromium、google-chrome、google-chrome-stable、"
     "microsoft-edge）。"},
    {"not_started", [](launch::fake::FakeBrowserServices& b) { b.start_refusal = "Exec format error"; },
     0, "无法启动浏览器 /usr/bin/chromium：Exec format error。"},
    {"hangs", [](launch::fake::FakeBrowserServices& b) { b.looks_until_exit = -1; }, 30000,
     "浏览器 /usr/bin/chromium 在 30 秒内没有完成，已停止。"},
    {"ends_without_file", [](launch::fake::FakeBrowserServices& b) { b.printed.reset(); }, 200,
     "浏览器 /usr/bin/chromium 没有生成PDF（退出码 0）。"},
    {"writes_half_a_file",
     [](launch::fake::FakeBrowserServices& b) { b.printed = "%PDF-1.7\n1 0 obj"; }, 200,
     "浏览器 /usr/bin/chromium 没有生成PDF（退出码 0）。"},
};

class EachFailure : public SavingSheets, public testing::WithParamInterface<Failure> {};

TEST_P(EachFailure, SaysWhyAndWhereTheSheetIs) {
    GetParam().arrange(browsers);
    choose("保存为 PDF…");
    if (GetParam().waited > 0) {
        fake.advance(GetParam().waited - 100);
        EXPECT_TRUE(fake.warnings().empty());
        fake.advance(100);
    }
    EXPECT_EQ(fake.warnings(),
              std::vector<std::string>{GetParam().message + "\n报价单网页已保存在 " + sheet + "。"});
    EXPECT_EQ(handler_calls().back(), "handler log_sheet 报价单 N1 报价单-N1-甲公司.html");
    EXPECT_FALSE(browser_called("show_in_folder " + sheets_folder + "报价单-N1-甲公司.pdf"));
    EXPECT_FALSE(browsers.running());
    EXPECT_TRUE(browsers.folders.empty());
    EXPECT_FALSE(fake.busy_cursor());
    EXPECT_FALSE(fake.ticker_running());
    EXPECT_FALSE(fake.closed());
}

INSTANTIATE_TEST_SUITE_P(Ways, EachFailure, testing::ValuesIn(failures),
                         test::names_from(&Failure::label));

TEST_F(SavingSheets, EscapeInTheBuyersFormSavesNothing) {
    fake.fill_form = nullptr;
    choose("保存为 PDF…");
    EXPECT_TRUE(handler_calls().empty());
    EXPECT_TRUE(browsers.calls.empty());
    EXPECT_FALSE(fake.busy_cursor());
    EXPECT_TRUE(fake.warnings().empty());
}

TEST_F(SavingSheets, ASheetNotKeptIsNotPrinted) {
    handlers.sheet_failure = "无法写入文件 " + sheet + "：Disk full";
    choose("保存为 PDF…");
    EXPECT_EQ(fake.warnings(), std::vector<std::string>{handlers.sheet_failure});
    EXPECT_TRUE(browsers.calls.empty());
    EXPECT_EQ(saving_items()[0], "保存为 PDF…");
}

// What goes wrong after the file is made is added to the message, which still says where it is.
// (A warning of its own would hide that the file was made.)
TEST_F(SavingSheets, AnUnwrittenLogAndAnUnshownFolderAreTold) {
    handlers.log_warning =
        "报价记录未更新：无法写入 " + sheets_folder + "报价记录.csv：Permission denied";
    browsers.show_ok = false;
    choose("保存为 PDF…");
    fake.advance(200);
    EXPECT_EQ(fake.messages(), std::vector<std::string>{"报价单PDF已保存在 " + sheets_folder +
                                                        "报价单-N1-甲公司.pdf。\n"
                                                        "无法打开它所在的文件夹。\n" +
                                                        handlers.log_warning});
}

// A window closed while the browser prints stops it and removes its temporary folder.
TEST(SavingSheetsClosed, StopsTheBrowser) {
    fake::FakeBackend fake;
    RecordingHandlers handlers{fake};
    launch::fake::FakeBrowserServices browsers;
    browsers.looks_until_exit = -1;
    settings::FakeSettingsFile settings_file;
    settings_file.settings["profile/company"] = "星辉光电";
    settings::Store store{settings_file};
    Toolkit toolkit{fake};
    {
        MainWindow window{toolkit, store, handlers, handlers, browsers};
        window.open();
        fake.fill_form = [](std::vector<std::string> texts, const auto&) {
            return std::optional(texts);
        };
        fake.type(control_id("长"), "5.2");
        fake.type(control_id("高"), "2.1");
        fake.proceed_on_questions = true;  // no prices typed
        fake.click(control_id("按钮1"));
        fake.press_key(Key::P, true, true);
        ASSERT_TRUE(browsers.running());
    }
    EXPECT_FALSE(browsers.running());
    EXPECT_TRUE(browsers.folders.empty());
    EXPECT_FALSE(fake.busy_cursor());
    EXPECT_FALSE(fake.ticker_running());
}

}  // namespace
}  // namespace pixtallo::ui
