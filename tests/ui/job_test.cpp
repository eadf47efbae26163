// The quote being built on the fake toolkit: screens added with Ctrl+Enter or the menu, named,
// removed and cleared, and the one sheet that quotes them all.

#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "recording_handlers.hpp"
#include "settings/fake/fake_settings_file.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"

namespace pixtallo::ui {
namespace {

using engine::Field;

// Each test builds a main window over the fake backend, recording handlers, a fake settings file
// and fake browser services. Members are built in declaration order, so everything passed to the
// window exists before it is built.
class JobInTheWindow : public testing::Test {
  protected:
    JobInTheWindow() {
        settings_file.settings["profile/company"] = "星辉光电";  // no question about the profile
        // open() comes last, so the profile setting is already in the fake file when the window
        // opens.
        window.open();
    }

    void type(Field field, const char* text) {
        // A field is reached through the control named after the engine's name for that field.
        fake.type(control_id(engine::field_name(field)), text);
    }
    // The worked example's prices, `width` x `height` metres, quoted with P10 4090边框.
    void quote(const char* width, const char* height) {
        for (const auto& [field, text] : std::initializer_list<std::pair<Field, const char*>>{
                 {Field::Width, width},  {Field::Height, height},    {Field::Card, "1500"},
                 {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
                 {Field::Other, "500"},   {Field::Price, "2800"}}) {
            // All eight inputs are typed before the click on 按钮1, so the quote uses exactly these
            // values.
            type(field, text);
        }
        fake.click(control_id("按钮1"));
    }
    // Enter with the last flag set, the Ctrl+Enter that adds the current screen; the result is
    // what press_key reports.
    bool add() { return fake.press_key(Key::Enter, false, true); }
    // The form's texts as they open, with `change` applied, then OK.
    void answer_forms(std::function<void(std::vector<std::string>&)> change) {
        // Every form the fake shows is answered by applying change to its opening texts, in field
        // order, and returning them as if OK had been pressed.
        fake.fill_form = [change](std::vector<std::string> texts, const auto&) {
            change(texts);
            return std::optional(texts);
        };
    }
    std::vector<std::string> sheets() const {
        std::vector<std::string> calls;
        for (const std::string& line : fake.log()) {
            // One keep_and_open_sheet handler call is logged for each sheet made.
            if (line.starts_with("handler keep_and_open_sheet")) {
                calls.push_back(line);
            }
        }
        return calls;
    }

    fake::FakeBackend fake;
    RecordingHandlers handlers{fake};
    Toolkit toolkit{fake};
    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    launch::fake::FakeBrowserServices browsers;
    MainWindow window{toolkit, store, handlers, handlers, browsers};
};

TEST_F(JobInTheWindow, ScreensAddedAreQuotedOnOneSheetUnderTheNamesGiven) {
    // The first screen is added by key and the second through the menu choice. The width typed
    // afterwards must not reach the sheet.
    quote("5.2", "2.1");
    ASSERT_TRUE(add());
    quote("2", "1");
    fake.menu_choice = "加入报价单";
    fake.right_press(window_id);
    type(Field::Width, "9");  // not added: the sheet is the two screens' alone

    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[1],
              "已加入报价单：屏2（P10 4090边框，2 × 1.04 米）。\n报价单中已有 2 块屏；Ctrl+P "
              "生成这些屏的报价单。");
    // With no menu choice set, the right press only opens the menu so its items can be read. The
    // item directly after the disabled count line is the clear command.
    fake.menu_choice.reset();
    fake.right_press(window_id);
    const auto& menu = fake.last_menu();
    const auto count = std::find(menu.begin(), menu.end(), "报价单中已有 2 块屏 (disabled)");
    ASSERT_NE(count, menu.end());
    EXPECT_EQ(*(count + 1), "清空报价单…");

    // Each screen has a name field and then an include field, followed by the customer. Index 2 is
    // the second screen's name, given as 侧屏, while the first keeps its default 主屏.
    answer_forms([](std::vector<std::string>& texts) { texts[2] = "侧屏"; });
    ASSERT_TRUE(fake.press_key(Key::P, false, true));
    ASSERT_EQ(fake.forms().size(), 1u);
    const auto& fields = fake.forms()[0].fields;
    ASSERT_GE(fields.size(), 4u);
    EXPECT_EQ(fields[0], "屏1（P10 4090边框，5.2 × 2.16 米，31,449.60 元）=主屏");
    EXPECT_EQ(fields[1], "屏1=列入报价单");
    EXPECT_EQ(fields[3], "屏2=列入报价单");
    EXPECT_EQ(fields[4], "客户=");
    ASSERT_EQ(handlers.screens.size(), 1u);
    ASSERT_EQ(handlers.screens[0].size(), 2u);
    // The handler gets each screen as a line of name, model and a number. 3144960 is the form's
    // 31,449.60 元 in hundredths.
    EXPECT_TRUE(handlers.screens[0][0].starts_with("主屏 P10 4090边框 3144960"));
    EXPECT_TRUE(handlers.screens[0][1].starts_with("侧屏 P10 4090边框"));

    // The names given hold for the next sheet, which pairs with this one.
    answer_forms([](std::vector<std::string>&) {});
    // The cost form opens with the names given before, so field 2 already ends "=侧屏" with nothing
    // changed. Its sheet is the second call and ends with the quote's N1.
    fake.menu_choice = "生成成本明细…";
    fake.right_press(window_id);
    EXPECT_EQ(fake.forms().back().fields[2].substr(fake.forms().back().fields[2].find('=')),
              "=侧屏");
    const auto made = sheets();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made[1].ends_with(" N1")) << made[1];
}

TEST_F(JobInTheWindow, AScreenRemovedInTheFormLeavesTheSheetAndTheQuote) {
    quote("5.2", "2.1");
    add();
    quote("2", "1");
    add();
    // Index 1 is the first screen's include field. 移除 drops that screen from the sheet and from
    // the quote, as the menu count of 1 shows next.
    answer_forms([](std::vector<std::string>& texts) { texts[1] = "移除"; });
    fake.press_key(Key::P, false, true);
    ASSERT_EQ(handlers.screens.size(), 1u);
    ASSERT_EQ(handlers.screens[0].size(), 1u);
    EXPECT_TRUE(handlers.screens[0][0].starts_with("屏2 "));
    fake.right_press(window_id);
    EXPECT_NE(std::find(fake.last_menu().begin(), fake.last_menu().end(),
                        "报价单中已有 1 块屏 (disabled)"),
              fake.last_menu().end());
}

TEST_F(JobInTheWindow, TheFormRefusesAScreenWithoutANameOrNoScreenAtAll) {
    quote("5.2", "2.1");
    add();
    quote("2", "1");
    add();
    int tries = 0;
    // The form is answered three times: once with a blank name, once with both screens removed,
    // then cancelled. The first two answers are refused, so the form stays open and records both
    // refusals.
    fake.fill_form = [&tries](std::vector<std::string> texts,
                              const auto&) -> std::optional<std::vector<std::string>> {
        if (++tries == 1) {
            // A name of one blank counts as empty.
            texts[2] = " ";
            return texts;
        }
        if (tries == 2) {
            texts[1] = texts[3] = "移除";
            return texts;
        }
        // nullopt cancels the form, so no sheet is made.
        return std::nullopt;
    };
    fake.press_key(Key::P, false, true);
    ASSERT_EQ(fake.forms().size(), 1u);
    const auto& refusals = fake.forms()[0].refusals;
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0].problems, std::vector<std::string>{"屏2的名称为空。"});
    EXPECT_TRUE(refusals[0].focused.starts_with("屏2（"));
    EXPECT_EQ(refusals[1].problems, std::vector<std::string>{"报价单中至少要有一块屏。"});
    EXPECT_TRUE(sheets().empty());
}

TEST_F(JobInTheWindow, ClearingAsksFirstThenTheCurrentScreenIsQuotedAlone) {
    quote("5.2", "2.1");
    add();
    fake.menu_choice = "清空报价单…";
    fake.right_press(window_id);
    ASSERT_EQ(fake.questions().size(), 1u);
    EXPECT_EQ(fake.questions()[0].message, "清空报价单中的 1 块屏？");
    // Only the second press clears: the first just records the question, and proceed_on_questions
    // lets the second one go ahead. menu_choice is then reset so the third press only opens the
    // menu.
    fake.proceed_on_questions = true;
    fake.right_press(window_id);
    fake.menu_choice.reset();
    fake.right_press(window_id);
    EXPECT_NE(std::find(fake.last_menu().begin(), fake.last_menu().end(),
                        "清空报价单… (disabled)"),
              fake.last_menu().end());

    answer_forms([](std::vector<std::string>&) {});
    fake.press_key(Key::P, false, true);
    // With the quote empty, the form has no screen fields, so the customer comes first and the
    // handler gets an empty screen list.
    EXPECT_EQ(fake.forms().back().fields.front(), "客户=");
    ASSERT_EQ(handlers.screens.size(), 1u);
    EXPECT_TRUE(handlers.screens[0].empty());
}

TEST_F(JobInTheWindow, NothingToAddBeforeAPresetIsClicked) {
    // The key is still handled before any preset is clicked, but it only beeps and adds no screen.
    EXPECT_TRUE(add());
    EXPECT_EQ(fake.beeps(), 1);
    EXPECT_TRUE(fake.messages().empty());
}

// 保存为 PDF… with screens added prints the sheet of those screens, and its log row, written once
// the PDF is made, names them all.
TEST_F(JobInTheWindow, ScreensAddedAreSavedAsOnePdf) {
    quote("5.2", "2.1");
    ASSERT_TRUE(add());
    quote("2", "1");
    ASSERT_TRUE(add());
    answer_forms([](std::vector<std::string>&) {});
    // The press with both flags set is the one that saves as PDF instead of opening the sheet.
    ASSERT_TRUE(fake.press_key(Key::P, true, true));
    ASSERT_EQ(handlers.screens.size(), 1u);
    EXPECT_EQ(handlers.screens[0].size(), 2u);
    // Advancing the fake clock by 200 lets the PDF finish. The log row is written only then, and
    // the closing message is the last thing logged.
    fake.advance(200);
    EXPECT_EQ(fake.log().back(), "message");
    const auto logged = std::find_if(fake.log().begin(), fake.log().end(), [](const auto& line) {
        return line.starts_with("handler log_sheet");
    });
    ASSERT_NE(logged, fake.log().end());
    EXPECT_EQ(*logged, "handler log_sheet 报价单 N1 报价单-N1.pdf (2 块屏)");
}

}  // namespace
}  // namespace pixtallo::ui
