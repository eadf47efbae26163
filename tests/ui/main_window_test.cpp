/*
 * Opens the main window on the fake backend and checks it as a whole. The checks cover the logged
 * build order, parents and stacking, widened labels and frame clearance, the focus ring, keys,
 * left presses and dragging, link presses, the binding table and a preset button's quotation.
 * OpenWindow opens the MainWindow in its constructor, so each test starts from a fully shown
 * window. RecordingHandlers writes every handler call into the fake's log as a line starting
 * "handler ", and handler_calls keeps only those lines. Keyboard, mouse and clock input all go
 * through the fake, which dispatches them to the window as real events would.
 */
#include "ui/main_window/main_window.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "recording_handlers.hpp"
#include "settings/fake/fake_settings_file.hpp"
#include "tests/test_names.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/link_banner/link_banner.hpp"
#include "ui/main_window/binding_table.hpp"
#include "ui/main_window/group_frames.hpp"
#include "ui/main_window/label_widths.hpp"
#include "ui/main_window/tab_ring.hpp"

namespace pixtallo::ui {
namespace {

// Members are built in declaration order. handlers and toolkit need fake, store needs
// settings_file, and window needs all of them, so it is built and opened last.
class OpenWindow : public testing::Test {
  protected:
    OpenWindow() { window.open(); }

    ControlId id(std::string_view name) { return control_id(name); }
    std::string text(std::string_view name) { return fake.text(id(name)); }
    std::string focus_name() { return std::string(control(fake.focus()).name); }
    // Returns only the lines RecordingHandlers wrote, in log order.
    std::vector<std::string> handler_calls() const {
        std::vector<std::string> calls;
        std::copy_if(fake.log().begin(), fake.log().end(), std::back_inserter(calls),
                     [](const std::string& line) { return line.starts_with("handler "); });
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

TEST_F(OpenWindow, BuildsInReverseLayoutOrderThenCompletesCreationBeforeShowing) {
    const std::vector<std::string>& log = fake.log();
    // Index 0 is the window and 1 to 71 are the controls, from 按钮1 to 简单超文本框2.
    ASSERT_GE(log.size(), 72u);
    EXPECT_EQ(log[0], "create window");
    EXPECT_EQ(log[1], "create 按钮1");
    EXPECT_EQ(log[71], "create 简单超文本框2");
    auto position = [&](const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    };
    // The checked pairs put the last creation before any parenting, parenting before raising, and
    // raising before showing.
    EXPECT_LT(position("create 简单超文本框2"), position("parent 标签32 分组框2"));
    EXPECT_LT(position("parent 按钮1 分组框1"), position("raise 按钮1"));
    EXPECT_LT(position("raise 简单超文本框2"), position("show 简单超文本框2"));
    // Creation complete builds the link strip once, after every control is shown and before the
    // window is: its links are set and both timers started, and nothing else happens between.
    EXPECT_EQ(std::count(log.begin(), log.end(), "text 简单超文本框1"), 1);
    EXPECT_LT(position("show 按钮1"), position("text 简单超文本框1"));
    // The last seven entries are the strip's text, stop then start for each timer, then the window
    // shown and the focus set.
    const std::vector<std::string> last(log.end() - 7, log.end());
    EXPECT_EQ(last, (std::vector<std::string>{"text 简单超文本框1", "stop 时钟1", "start 时钟1",
                                              "stop 时钟2", "start 时钟2", "show window",
                                              "focus 按钮1"}));
    // Opening the window calls no handler.
    EXPECT_EQ(handler_calls(), std::vector<std::string>{});
}

TEST_F(OpenWindow, PlacesChildrenInTheirGroupBoxesStackedByLayoutPlace) {
    EXPECT_EQ(fake.parent(id("长")), id("分组框2"));
    EXPECT_EQ(fake.parent(id("按钮1")), id("分组框1"));
    EXPECT_EQ(fake.parent(id("按钮10")), window_id);
    EXPECT_EQ(fake.geometry(id("长")), (Rect{209, 22, 64, 24}));
    // 标签27 and 按钮10 lie over 分组框1 and stay above it.
    const std::vector<ControlId> top = fake.stacking(window_id);
    const std::vector<ControlId> expected = {
        id("简单超文本框2"), id("简单超文本框1"), id("标签27"), id("按钮10"),
        id("分组框2"),       id("图片框1"),       id("分组框1")};
    EXPECT_EQ(top, expected);
    EXPECT_TRUE(fake.visible(id("长")));
    // The timers are controls but are never shown.
    EXPECT_FALSE(fake.visible(id("时钟1")));
    EXPECT_FALSE(fake.visible(id("时钟2")));
    EXPECT_TRUE(fake.window_visible());
}

// The total's label is wider in the fake's metrics than the layout's 80 pixels: it grows to the
// left, keeping its right edge by the total's box. A label that fits keeps its place.
TEST_F(OpenWindow, TheTotalsLabelGrowsLeftwardsToShowItsTextWhole) {
    // The expected rectangle is built from the fake's own measurement, so it holds for any width
    // above 80.
    const int width = fake.text_width("工程总价(元):", FontStyle{12, true});
    ASSERT_GT(width, 80);
    // A left of 824 - width keeps the right edge at 824, while top 121 and height 24 stay as laid
    // out.
    EXPECT_EQ(fake.geometry(id("标签27")), (Rect{824 - width, 121, width, 24}));
    // 标签18 already fits its text, so calling this leaves its geometry as laid out.
    widen_label_to_text(toolkit, id("标签18"));
    EXPECT_EQ(fake.geometry(id("标签18")), (Rect{8, 120, 72, 24}));
}

// The layout ends 按钮10 at 904, on the frame of 分组框1 (455 + 448 = 903): it is narrowed to end
// clear of the frame's line, its place kept. A control clear of it already stays as it is.
TEST_F(OpenWindow, TheCalculatorButtonEndsClearOfTheResultsGroupBoxFrame) {
    // A width of 903 - 3 - 768 = 132 ends the button at 900, three pixels short of the frame line.
    // Left, top and height stay unchanged.
    EXPECT_EQ(fake.geometry(id("按钮10")), (Rect{768, 184, 903 - 3 - 768, 32}));
    // 标签27 already ends at 824, clear of the frame, so it stays where it is.
    keep_clear_of_group_frame(toolkit, id("标签27"), id("分组框1"));
    EXPECT_EQ(fake.geometry(id("标签27")).left + fake.geometry(id("标签27")).width, 824);
}

TEST_F(OpenWindow, FocusStartsOnTheFirstPresetButton) {
    EXPECT_EQ(focus_name(), "按钮1");
}

TEST_F(OpenWindow, TabRingVisitsAllThirtySevenInLayoutOrderAndWraps) {
    const std::vector<std::string> expected = {
        "按钮1",    "按钮2",        "按钮3",  "板长",   "板高",   "整屏面积", "整屏长",
        "整屏高",   "按钮4",        "按钮5",  "按钮6",  "按钮7",  "按钮8",    "按钮9",
        "电源块数", "长",           "高",     "板单价", "控制卡", "电源单价", "边框单价",
        "单元板",   "边框长",       "边框高", "成本",   "按钮10", "按钮11",   "按钮12",
        "按钮13",   "报价",         "按钮14", "按钮15", "按钮16", "总价",     "简单超文本框1",
        "其它费用", "简单超文本框2"};
    std::vector<std::string> forward;
    // Focus is recorded before each Tab, so the list starts with 按钮1.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        forward.push_back(focus_name());
        EXPECT_TRUE(fake.press_key(Key::Tab));
    }
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(focus_name(), "按钮1");  // back where it started after 37 presses

    std::vector<std::string> backward;
    // Focus is recorded after each Shift+Tab, so the list starts with the last control in the ring
    // and ends back on 按钮1.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(fake.press_key(Key::Tab, /*shift=*/true));
        backward.push_back(focus_name());
    }
    std::vector<std::string> reversed(expected.rbegin(), expected.rend());
    EXPECT_EQ(backward, reversed);  // from 按钮1, Shift+Tab goes to 简单超文本框2 first
}

class EscapeFrom : public OpenWindow, public testing::WithParamInterface<std::string> {};

TEST_P(EscapeFrom, ClosesTheWindowAtOnce) {
    // Text typed into 长 first shows that pending input does not hold up the close. run returns 0
    // once the window is closed.
    fake.type(id("长"), "5.2");
    fake.set_focus(id(GetParam()));
    EXPECT_TRUE(fake.press_key(Key::Escape));
    EXPECT_TRUE(fake.closed());
    EXPECT_EQ(window.run(), 0);
}

INSTANTIATE_TEST_SUITE_P(AnyFocus, EscapeFrom,
                         testing::Values("按钮1", "长", "总价", "按钮10", "简单超文本框2"),
                         test::names_from(std::identity{}));

// Neither key moves the focus or quotes: 板长 stays empty even though 长 and 高 were typed. Both keys
// still count as handled.
TEST_F(OpenWindow, EnterAndF1DoNothing) {
    fake.type(id("长"), "5.2");
    fake.type(id("高"), "2.1");
    for (const char* focus : {"按钮1", "长"}) {
        fake.set_focus(id(focus));
        EXPECT_TRUE(fake.press_key(Key::Enter));
        EXPECT_TRUE(fake.press_key(Key::F1));
        EXPECT_EQ(focus_name(), focus);
    }
    EXPECT_EQ(text("板长"), "");
    EXPECT_FALSE(fake.closed());
    // press_key returns false for a key the window leaves to the focused control.
    EXPECT_FALSE(fake.press_key(Key::Other));  // any other key goes on to the control
}

struct PressCase {
    std::string target;  // empty: the client area itself
    bool drags;
    PressOutcome outcome;
};

class LeftPress : public OpenWindow, public testing::WithParamInterface<PressCase> {};

TEST_P(LeftPress, DragsByClientAreaLabelsAndGroupBoxesOnly) {
    // An empty target presses on the window's client area itself.
    const ControlId target = GetParam().target.empty() ? window_id : id(GetParam().target);
    EXPECT_EQ(fake.left_press(target, {5, 5}), GetParam().outcome);
    EXPECT_EQ(fake.drags(), GetParam().drags ? 1 : 0);
}

// Labels and group boxes start a drag and swallow the press. The client area drags but still
// delivers the press. Input boxes, buttons, the second hypertext box and the picture box never
// drag.
INSTANTIATE_TEST_SUITE_P(EachKind, LeftPress,
                         testing::Values(PressCase{"", true, PressOutcome::Deliver},
                                         PressCase{"标签1", true, PressOutcome::Swallow},
                                         PressCase{"标签27", true, PressOutcome::Swallow},
                                         PressCase{"分组框1", true, PressOutcome::Swallow},
                                         PressCase{"分组框2", true, PressOutcome::Swallow},
                                         PressCase{"长", false, PressOutcome::Deliver},
                                         PressCase{"按钮1", false, PressOutcome::Deliver},
                                         PressCase{"按钮10", false, PressOutcome::Deliver},
                                         PressCase{"简单超文本框2", false, PressOutcome::Deliver},
                                         PressCase{"图片框1", false, PressOutcome::Deliver}),
                         test::names_from([](const PressCase& c) {
                             return c.target.empty() ? std::string("ClientArea") : c.target;
                         }));

TEST_F(OpenWindow, BannerPressOpensTheWebPageAndOtherPressesFireNothing) {
    // Presses on these unbound controls reach no handler.
    for (const char* target : {"长", "按钮1", "简单超文本框2"}) {
        fake.left_press(id(target));
    }
    EXPECT_EQ(handler_calls().size(), 0u);
    fake.left_press(id("图片框1"), {10, 20}, modifier_ctrl + modifier_alt);
    // The log line gives the press point 10, 20 and then the sum modifier_ctrl + modifier_alt,
    // logged here as 5.
    EXPECT_EQ(handler_calls().back(), "handler open_banner_web_page 10 20 5");
    // A pointer captured beyond the control's edges: each co-ordinate as unsigned 16 bits.
    fake.left_press(id("图片框1"), {-1, 70000});
    EXPECT_EQ(handler_calls().back(), "handler open_banner_web_page 65535 4464 0");
}

// Timer ticks move the strip without any RecordingHandlers call, so the calculator click stays the
// only handler call.
TEST_F(OpenWindow, BindingTableDispatchesEveryBoundEvent) {
    fake.click(id("按钮10"));
    EXPECT_EQ(handler_calls(), std::vector<std::string>{"handler run_system_calculator"});
    // 时钟1 moves the link strip; 时钟2 stops 时钟1 while the pointer is on the strip's row.
    const ControlId strip = id("简单超文本框1");
    const Rect start = fake.geometry(strip);
    fake.advance(180);
    EXPECT_EQ(fake.geometry(strip).left, start.left - 5);
    EXPECT_TRUE(fake.timer_running(id("时钟1")));
    // The pointer goes 8 pixels into the strip's row, 100 pixels in from the client's left edge.
    fake.move_pointer({fake.client_origin().x + 100, fake.client_origin().y + start.top + 8});
    fake.advance(180);
    EXPECT_FALSE(fake.timer_running(id("时钟1")));
    EXPECT_EQ(handler_calls().size(), 1u);
}

TEST_F(OpenWindow, APressOnALinkOpensItsAddressWithoutTheBlanksAroundIt) {
    const ControlId strip = id("简单超文本框1");
    // The assembled stored list replaces the text that opening set.
    fake.set_text(strip, assemble_link_strip(LinkListText).hypertext);
    ASSERT_TRUE(fake.press_link(strip, 4));  // link 5, a QQ chat link stored with a blank in front
    EXPECT_EQ(handler_calls().back(),
              "handler open_link tencent://message/?uin=800012345&Site=pixtallo&Menu=yes");
    // Pressing a link starts no drag.
    EXPECT_EQ(fake.drags(), 0);
    fake.set_text(strip, "<a href=>no address</a>");
    ASSERT_TRUE(fake.press_link(strip, 0));
    // The count stays at the single open_link call made above.
    EXPECT_EQ(handler_calls().size(), 1u);  // a link without an address opens nothing
}

TEST(BindingTable, EveryPresetButtonRunsTheQuotationAndNothingElseIsBound) {
    int quotations = 0;
    for (const Binding& binding : binding_table()) {
        // Every binding names the main window or a control the layout knows.
        ASSERT_TRUE(binding.control == main_window_name || control_by_name(binding.control))
            << binding.control;
        // Each quotation binding must belong to a button that has a preset and fire on the
        // control's own event.
        if (binding.handler == Handler::QuotationProcedure) {
            ++quotations;
            EXPECT_NE(engine::preset_by_button(binding.control), nullptr) << binding.control;
            EXPECT_EQ(binding.event, own_event);
        }
    }
    // There are 15 preset buttons, and 5 other bindings make up the 20.
    EXPECT_EQ(quotations, 15);
    EXPECT_EQ(binding_table().size(), 20u);
    // 图片框1 answers only a left press, 按钮10 answers its own event, and 长 has no left-press binding.
    EXPECT_EQ(find_binding("图片框1", left_press_event)->handler, Handler::OpenBannerWebPage);
    EXPECT_EQ(find_binding("图片框1", own_event), nullptr);
    EXPECT_EQ(find_binding("按钮10", own_event)->handler, Handler::RunSystemCalculator);
    EXPECT_EQ(find_binding("长", left_press_event), nullptr);
}

// Built once, by a lambda that is called at once, before any test runs. Only these eight fields
// are written.
const engine::FieldTexts worked_example_texts = [] {
    engine::FieldTexts fields;
    fields.write(engine::Field::Width, "5.2");
    fields.write(engine::Field::Height, "2.1");
    fields.write(engine::Field::Card, "1500");
    fields.write(engine::Field::PsuPrice, "75");
    fields.write(engine::Field::ModulePrice, "95");
    fields.write(engine::Field::FramePrice, "30");
    fields.write(engine::Field::Other, "500");
    fields.write(engine::Field::Price, "2800");
    return fields;
}();

TEST_F(OpenWindow, PresetButtonWritesTheResultFieldsAndTwicePressedGivesTheSame) {
    // Each input field's worked-example text is typed into its own control.
    for (engine::Field field : engine::input_fields) {
        fake.type(id(engine::field_name(field)), worked_example_texts.text(field));
    }
    // The total is typed over before the click, so the expected total shows that the click
    // rewrites it.
    fake.type(id("总价"), "typed over");
    fake.click(id("按钮1"));
    // The values are in result_fields order. The last is 2800 × 11.232 = 31449.6, where 11.232 =
    // 5.2 × 2.16 and 208 = 16 × 13.
    const std::vector<std::string> expected = {"16",  "13",   "5.2",  "2.16",  "11.232", "26",
                                               "208", "5.12", "2.08", "24142", "31449.6"};
    std::vector<std::string> first;
    for (engine::Field field : engine::result_fields) {
        first.push_back(text(engine::field_name(field)));
    }
    EXPECT_EQ(first, expected);
    // A second click turns 板长 from 999 back to 16, so the results depend only on the inputs and
    // the preset.
    fake.type(id("板长"), "999");
    fake.click(id("按钮1"));
    EXPECT_EQ(text("板长"), "16");
    EXPECT_EQ(text("总价"), "31449.6");
    fake.click(id("按钮7"));  // another preset overwrites the results
    EXPECT_EQ(text("总价"), "30211.6864");
}

}  // namespace
}  // namespace pixtallo::ui
