// The window's context menu and shortcuts on the fake toolkit: what the menu holds and when, the
// re-run before a quote leaves the window, the clipboard text, remembered prices and failures.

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

using engine::Field;

// The worked example typed by most tests: 5.2 by 2.1 with prices for each part and 2800 as the
// price. With preset 按钮1 it gives a 5.2 by 2.16 screen, 5.2 × 2.16 = 11.232 in area, and 11.232 ×
// 2800 = 31,449.60 as the total, which the handler log shows in hundredths as 3144960.
const std::pair<Field, const char*> worked_inputs[] = {
    {Field::Width, "5.2"},   {Field::Height, "2.1"},     {Field::Card, "1500"},
    {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
    {Field::Other, "500"},   {Field::Price, "2800"},
};

// Scans the layout in order and returns the first control of the given kind; -1 comes back when
// the layout has none.
ControlId first_of_kind(Kind kind) {
    for (const ControlLayout& layout : controls()) {
        if (layout.kind == kind) {
            return layout.id;
        }
    }
    return -1;
}

// Edit boxes are found through the engine's name for the field, so a field renamed in the engine
// moves its box with it.
ControlId field_box(Field field) {
    return control_id(engine::field_name(field));
}

// The menu as it stands before any preset has been clicked: every quote item is greyed out, and so
// is the item that forgets remembered prices. A "---" entry is a separator.
const std::vector<std::string> menu_before_any_preset = {
    "复制报价文字 (disabled)",
    "生成客户报价单… (disabled)",
    "生成成本明细… (disabled)",
    "保存为 PDF… (disabled)",
    "保存为图片… (disabled)",
    "---",
    "加入报价单 (disabled)",
    "清空报价单… (disabled)",
    "---",
    "其他产品报价…",
    "我的产品…",
    "---",
    "报价记录…",
    "打开报价单…",
    "打开报价单文件夹",
    "报价单设置…",
    "---",
    "记住当前单价",
    "清除记住的单价 (disabled)",
};

// Sets up one window on the fake toolkit for each test; the fake records menus, warnings,
// questions, beeps, the clipboard and handler calls so the tests can read them back.
class QuoteMenu : public testing::Test {
  protected:
    QuoteMenu() {
        // Any form the window asks for is answered with its own texts unchanged, so a hand-over is
        // never stopped at the form.
        fake.fill_form = [](std::vector<std::string> texts, const auto&) {
            return std::optional(texts);
        };
        settings_file.settings["profile/company"] = "星辉光电";  // a profile: no question about it
        // Opened only after the settings are filled in, so the window starts from them.
        window.open();
    }

    void type_worked_example() {
        for (const auto& [field, text] : worked_inputs) {
            fake.type(field_box(field), text);
        }
    }
    // Reads what the field's edit box shows now, not what the engine last computed.
    std::string text(Field field) const { return fake.text(field_box(field)); }
    // Chooses a menu item from a right-click on a label.
    void choose(const char* item) {
        // The choice is set before the press, so the fake picks it while the menu is open. A label
        // is used because labels always open the window's menu.
        fake.menu_choice = item;
        ASSERT_TRUE(fake.right_press(first_of_kind(Kind::Label)));
    }
    // Keeps only the log lines that start with "handler ", so the window's other fake activity
    // does not upset the comparisons.
    std::vector<std::string> handler_calls() const {
        std::vector<std::string> calls;
        for (const std::string& line : fake.log()) {
            if (line.starts_with("handler ")) {
                calls.push_back(line);
            }
        }
        return calls;
    }

    // Declaration order is construction order: the handlers and toolkit take fake, the store takes
    // settings_file, and the window takes all of them, so none of these may be moved above what it
    // refers to.
    fake::FakeBackend fake;
    RecordingHandlers handlers{fake};
    Toolkit toolkit{fake};
    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    launch::fake::FakeBrowserServices browsers;
    MainWindow window{toolkit, store, handlers, handlers, browsers};
};

TEST_F(QuoteMenu, OpensOnTheBackgroundLabelsGroupBoxesPresetButtonsAndTheBanner) {
    // Each of these targets must show the same greyed-out menu, so the menu does not depend on
    // where it was opened.
    for (const ControlId target :
         {window_id, first_of_kind(Kind::Label), first_of_kind(Kind::GroupBox), control_id("按钮1"),
          control_id("按钮16"), first_of_kind(Kind::PicBox)}) {
        SCOPED_TRACE(target == window_id ? "window" : std::string(control(target).name));
        EXPECT_TRUE(fake.right_press(target));
        EXPECT_EQ(fake.last_menu(), menu_before_any_preset);
    }
}

// The menu has no button: the total's label and the results' group box tell the way in, and
// open it themselves.
TEST_F(QuoteMenu, TheTotalsLabelAndTheResultsGroupBoxTellTheWayIn) {
    for (const char* name : {"标签27", "分组框1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fake.tooltip(control_id(name)), "右键或 Ctrl+P：生成报价单");
        EXPECT_TRUE(fake.right_press(control_id(name)));
    }
    // A label that is not one of the two keeps an empty tooltip.
    EXPECT_EQ(fake.tooltip(control_id("标签18")), "");
}

TEST_F(QuoteMenu, LeavesEditBoxesHypertextAndTheCalculatorButtonTheirOwn) {
    for (const ControlId target : {field_box(Field::Width), field_box(Field::Total),
                                   first_of_kind(Kind::SimpleHtml), control_id("按钮10")}) {
        SCOPED_TRACE(std::string(control(target).name));
        // False means the window left the press alone; an empty last_menu shows that none of them
        // opened the window's menu.
        EXPECT_FALSE(fake.right_press(target));
    }
    EXPECT_TRUE(fake.last_menu().empty());
}

// A right press opens the menu at the pointer; the keyboard's request, which has no point, at the
// focused control's centre on the screen (the window's client area starts at 505, 313), or the
// client area's centre when no control has the focus.
TEST_F(QuoteMenu, OpensAtThePointerOrAtTheFocusedControlsCentre) {
    // A press with a point puts the menu exactly there.
    ASSERT_TRUE(fake.right_press(control_id("标签17"), {700, 400}));
    EXPECT_EQ(fake.last_menu_point(), (Point{700, 400}));
    // The window's centre lies 455 right and 234 down from the client area's origin at 505, 313.
    const std::pair<ControlId, Point> cases[] = {
        {control_id("按钮1"), {1036, 639}},  // in 分组框1
        {window_id, {960, 547}},
    };
    for (const auto& [focused, centre] : cases) {
        fake.set_focus(focused);
        ASSERT_TRUE(fake.menu_key()) << focused;
        EXPECT_EQ(fake.last_menu_point(), centre) << focused;
    }
    // When the focus is in an edit box the key is refused, so that box can show its own menu.
    fake.set_focus(control_id("长"));  // an edit box keeps its own menu
    EXPECT_FALSE(fake.menu_key());
}

TEST_F(QuoteMenu, QuoteItemsCanBeChosenOnceAPresetHasBeenClicked) {
    type_worked_example();
    fake.click(control_id("按钮1"));
    fake.right_press(window_id);
    // Once a preset has run, every quote item is enabled; the two clearing items stay greyed out.
    EXPECT_EQ(fake.last_menu(),
              (std::vector<std::string>{"复制报价文字", "生成客户报价单…", "生成成本明细…",
                                        "保存为 PDF…", "保存为图片…", "---", "加入报价单",
                                        "清空报价单… (disabled)", "---", "其他产品报价…",
                                        "我的产品…", "---", "报价记录…", "打开报价单…",
                                        "打开报价单文件夹", "报价单设置…", "---", "记住当前单价",
                                        "清除记住的单价 (disabled)"}));
}

TEST_F(QuoteMenu, ADisabledItemDoesNothing) {
    type_worked_example();
    // No preset has been clicked, so the item is disabled: no handler runs, no warning appears and
    // nothing is computed.
    choose("生成客户报价单…");
    EXPECT_TRUE(handler_calls().empty());
    EXPECT_TRUE(fake.warnings().empty());
    EXPECT_EQ(text(Field::Total), "");
}

TEST_F(QuoteMenu, SheetsRerunTheLastPresetOnTheFieldsAsTheyAreNow) {
    type_worked_example();
    fake.click(control_id("按钮2"));  // P10 3590边框
    fake.click(control_id("按钮1"));  // P10 4090边框, the one the sheets use
    fake.type(field_box(Field::Width), "4.9");
    // Typing alone does not recompute; the shown width stays at the last run's 5.2 until a sheet
    // is asked for.
    EXPECT_EQ(text(Field::ScreenWidth), "5.2");  // not yet re-run

    // Both sheets re-run 按钮1, the last preset clicked, on the 4.9 now in the box. The second
    // sheet's line carries an N1 that the first lacks.
    choose("生成客户报价单…");
    choose("生成成本明细…");
    // 4.9 fits 15 modules across: 15 x 0.32 + 0.08 = 4.88 wide, 29514.24 in all.
    EXPECT_EQ(handler_calls(), (std::vector<std::string>{
                                   "handler keep_and_open_sheet 报价单 4.88 2951424",
                                   "handler keep_and_open_sheet 成本明细 4.88 2951424 N1",
                               }));
    // The re-run also updates the window, so what is shown matches what was handed over.
    EXPECT_EQ(text(Field::ScreenWidth), "4.88");
    EXPECT_EQ(text(Field::Total), "29514.24");
}

TEST_F(QuoteMenu, CopiesASummaryWithTheTotalInFiguresAndCapitals) {
    type_worked_example();
    fake.click(control_id("按钮1"));
    choose("复制报价文字");
    const std::string& copied = fake.clipboard();
    // Checks for the preset, the sizes, the area 11.232, the 208 count, the total with grouping,
    // and the total written in capital numerals.
    for (const char* part : {"P10 4090边框", "5.2", "2.16", "11.232", "208", "512", "31,449.60",
                             "叁万壹仟肆佰肆拾玖元陆角整"}) {
        EXPECT_NE(copied.find(part), std::string::npos) << part << " in\n" << copied;
    }
}

TEST_F(QuoteMenu, ShortcutsBeepUntilAPresetHasBeenClicked) {
    type_worked_example();
    // press_key takes the key, then shift, then ctrl: this is Ctrl+P and then Ctrl+Shift+C. Both
    // are taken, but with no preset yet each one only beeps.
    EXPECT_TRUE(fake.press_key(Key::P, false, true));
    EXPECT_TRUE(fake.press_key(Key::C, true, true));
    EXPECT_EQ(fake.beeps(), 2);
    EXPECT_TRUE(handler_calls().empty());
    EXPECT_TRUE(fake.clipboard().empty());

    fake.click(control_id("按钮1"));
    EXPECT_TRUE(fake.press_key(Key::P, false, true));
    EXPECT_TRUE(fake.press_key(Key::C, true, true));
    // The beep count stays at 2: after a preset, Ctrl+P opens the customer sheet and Ctrl+Shift+C
    // fills the clipboard.
    EXPECT_EQ(fake.beeps(), 2);
    EXPECT_EQ(handler_calls(),
              std::vector<std::string>{"handler keep_and_open_sheet 报价单 5.2 3144960"});
    EXPECT_FALSE(fake.clipboard().empty());
}

TEST_F(QuoteMenu, OtherLetterKeysReachTheControls) {
    fake.click(control_id("按钮1"));
    // Plain letters, Ctrl+C and Shift with a letter are not the window's shortcuts, so each is
    // passed on and none beeps.
    const KeyPress passed[] = {
        {Key::P, false, false}, {Key::C, false, false}, {Key::C, false, true},  // Ctrl+C copies
        {Key::P, true, false},  {Key::C, true, false},
    };
    for (const KeyPress& key : passed) {
        EXPECT_FALSE(fake.press_key(key.key, key.shift, key.ctrl));
    }
    EXPECT_TRUE(handler_calls().empty());
    EXPECT_EQ(fake.beeps(), 0);
}

TEST_F(QuoteMenu, NoQuoteIsExplainedAndNothingIsHandedOn) {
    type_worked_example();
    fake.type(field_box(Field::Width), "0.1");  // less than one module across
    fake.click(control_id("按钮1"));
    // Each question is answered by going on, so the failure shows up as the engine's warning and
    // not as a stop at the question.
    fake.proceed_on_questions = true;
    choose("生成客户报价单…");
    choose("复制报价文字");
    EXPECT_TRUE(handler_calls().empty());
    EXPECT_TRUE(fake.clipboard().empty());
    // One question and one warning for each of the two choices; neither choice hands anything
    // over.
    ASSERT_EQ(fake.questions().size(), 2u);
    EXPECT_EQ(fake.questions()[0].message, "请先核对：\n\n• 长 0.1 米不足一块单元板");
    EXPECT_EQ(fake.warnings(), (std::vector<std::string>(2, "无法生成报价：不足一块单元板")));
}

// The engine's checks as the window asks about them: going back puts the focus on the field.
TEST_F(QuoteMenu, TheQuestionNamesTheFieldToLookAtAgain) {
    const struct {
        Field field;
        const char* text;
        const char* problem;
    } cases[] = {
        {Field::Height, "0.1", "高 0.1 米不足一块单元板"},
        {Field::ModulePrice, "\u3000",
         "单元板单价为空，成本未计单元板"},  // an input method's blank
    };
    for (const auto& c : cases) {
        type_worked_example();
        fake.type(field_box(c.field), c.text);
        fake.click(control_id("按钮1"));
        // The focus is put on the button first, so the check that follows must be what moves it to
        // the field.
        fake.set_focus(control_id("按钮1"));
        const std::size_t asked = fake.questions().size();
        choose("复制报价文字");
        ASSERT_EQ(fake.questions().size(), asked + 1) << c.problem;
        EXPECT_EQ(fake.questions().back().message, std::string("请先核对：\n\n• ") + c.problem);
        EXPECT_EQ(fake.focus(), field_box(c.field)) << c.problem;
        EXPECT_TRUE(fake.clipboard().empty());
        EXPECT_TRUE(fake.warnings().empty());
    }
}

// Each way a quote leaves the window, and what it leaves behind when it does.
struct HandOver {
    const char* label;
    const char* item;
    // Empty for copying, which calls no handler.
    std::vector<std::string> calls;  // the handler's, when the quote is handed over
    bool copies;
};

const HandOver hand_overs[] = {
    {"copy_text", "复制报价文字", {}, true},
    {"customer_sheet", "生成客户报价单…", {"handler keep_and_open_sheet 报价单 5.2 3144960"}, false},
    {"costing_sheet", "生成成本明细…", {"handler keep_and_open_sheet 成本明细 5.2 3144960"}, false},
};

class HandOverChecks : public QuoteMenu, public testing::WithParamInterface<HandOver> {
  protected:
    void hand_over() {
        fake.click(control_id("按钮1"));
        fake.set_focus(control_id("按钮1"));
        choose(GetParam().item);
    }
    // When handed over, the calls must match the case's list and the clipboard is filled only by
    // the copying case; when not, both must stay empty.
    void expect_handed_over(bool handed) {
        EXPECT_EQ(handler_calls(), handed ? GetParam().calls : std::vector<std::string>{});
        EXPECT_EQ(fake.clipboard().empty(), !(handed && GetParam().copies));
    }
};

TEST_P(HandOverChecks, CleanFieldsAreHandedOverWithoutAQuestion) {
    type_worked_example();
    hand_over();
    EXPECT_TRUE(fake.questions().empty());
    expect_handed_over(true);
}

TEST_P(HandOverChecks, GoingBackHandsNothingOverAndFocusesTheFirstFieldNamed) {
    type_worked_example();
    // Two problems at once: an empty price, and a card price with a thousands comma that the
    // engine reads as 1.
    fake.type(field_box(Field::Price), "");
    fake.type(field_box(Field::Card), "1,500");
    hand_over();
    ASSERT_EQ(fake.questions().size(), 1u);
    // The problems are listed in one question, card first, and going back puts the focus on the
    // card's box.
    EXPECT_EQ(fake.questions()[0].message,
              "请先核对：\n\n• 控制卡 '1,500' 读作 1\n• 报价为空，总价为 0");
    EXPECT_EQ(fake.questions()[0].stay, "返回修改");
    EXPECT_EQ(fake.questions()[0].proceed, "仍然生成");
    expect_handed_over(false);
    EXPECT_TRUE(fake.forms().empty());  // checked before the buyer is asked for
    EXPECT_EQ(fake.focus(), field_box(Field::Card));
    EXPECT_TRUE(fake.warnings().empty());
}

TEST_P(HandOverChecks, GoingOnHandsTheQuoteOverAsRead) {
    type_worked_example();
    fake.type(field_box(Field::Card), "1,500");
    // The same card problem, but the question is answered by going on, so each route hands over as
    // it does with clean fields.
    fake.proceed_on_questions = true;
    hand_over();
    ASSERT_EQ(fake.questions().size(), 1u);
    // 控制卡 read as 1: the screen's price is the same, its cost is not what was meant.
    expect_handed_over(true);
}

// Each instance is named by its label, so a failure names the route.
INSTANTIATE_TEST_SUITE_P(Ways, HandOverChecks, testing::ValuesIn(hand_overs),
                         test::names_from(&HandOver::label));

// A sheet kept with a warning (its log not written, say) is shown the warning and still pairs
// with the next sheet of the same quote.
TEST_F(QuoteMenu, AWarnedSheetIsToldAndStillPairs) {
    type_worked_example();
    fake.click(control_id("按钮1"));
    handlers.sheet_warning = "报价记录未更新：无法写入 /home/user/Documents/Pixtallo/报价记录.csv";
    choose("生成客户报价单…");
    choose("生成成本明细…");
    EXPECT_EQ(fake.warnings(), std::vector<std::string>(2, handlers.sheet_warning));
    EXPECT_EQ(handler_calls(), (std::vector<std::string>{
                                   "handler keep_and_open_sheet 报价单 5.2 3144960",
                                   "handler keep_and_open_sheet 成本明细 5.2 3144960 N1",
                               }));
}

TEST_F(QuoteMenu, AFailureIsShownAndTheWindowGoesOn) {
    type_worked_example();
    fake.click(control_id("按钮1"));
    handlers.sheet_failure = "无法写入文件 /home/user/Documents/Pixtallo/x.html：Permission denied";
    // Ctrl+P with a failing handler adds one warning.
    fake.press_key(Key::P, false, true);
    EXPECT_EQ(fake.warnings(), std::vector<std::string>{handlers.sheet_failure});

    // Each further failure, from the clipboard and then from saving settings, adds exactly one
    // more warning.
    fake.clipboard_available = false;
    choose("复制报价文字");
    ASSERT_EQ(fake.warnings().size(), 2u);

    settings_file.writable = false;
    choose("记住当前单价");
    ASSERT_EQ(fake.warnings().size(), 3u);
    EXPECT_EQ(fake.warnings().back(), "无法保存单价设置。");

    // None of the failures closes the window or clears what was typed.
    EXPECT_FALSE(fake.closed());
    EXPECT_EQ(text(Field::Width), "5.2");
}

TEST(RememberedPrices, StartEmptyThenComeBackAtTheNextStartUntilForgotten) {
    // The store is declared outside the block, so it outlives the first window and the second
    // window starts from what the first one saved.
    settings::FakeSettingsFile settings_file;
    settings::Store store{settings_file};
    // Prices as typed, with a comma, a currency sign, full-width digits and an empty box; each
    // must come back exactly as typed.
    const std::pair<Field, const char*> typed[] = {
        {Field::Card, "1,500"},    {Field::ModulePrice, "95元"}, {Field::PsuPrice, "７５"},
        {Field::FramePrice, "30"}, {Field::Other, ""},           {Field::Price, "2800"},
    };
    {
        fake::FakeBackend fake;
        RecordingHandlers handlers{fake};
        Toolkit toolkit{fake};
        launch::fake::FakeBrowserServices browsers;
        MainWindow window{toolkit, store, handlers, handlers, browsers};
        window.open();
        for (const auto& [field, text] : typed) {
            // Before anything is remembered every price box starts empty.
            EXPECT_EQ(fake.text(field_box(field)), "");
            fake.type(field_box(field), text);
        }
        fake.type(field_box(Field::Width), "5.2");
        fake.menu_choice = "记住当前单价";
        fake.right_press(window_id);
    }
    fake::FakeBackend fake;
    RecordingHandlers handlers{fake};
    Toolkit toolkit{fake};
    launch::fake::FakeBrowserServices browsers;
    MainWindow window{toolkit, store, handlers, handlers, browsers};
    window.open();
    for (const auto& [field, text] : typed) {
        EXPECT_EQ(fake.text(field_box(field)), text) << engine::field_name(field);
    }
    // The width was typed as well but is not remembered.
    EXPECT_EQ(fake.text(field_box(Field::Width)), "");  // sizes are not prices

    fake.menu_choice = "清除记住的单价";
    fake.right_press(window_id);
    // The clear item now has no "(disabled)" mark, and choosing it leaves the settings file with
    // no entries at all.
    EXPECT_EQ(fake.last_menu().back(), "清除记住的单价");
    EXPECT_TRUE(settings_file.settings.empty());
}

}  // namespace
}  // namespace pixtallo::ui
