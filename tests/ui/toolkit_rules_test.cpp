/*
 * Checks the rules the Toolkit keeps when it passes calls on to a fake backend: geometry is
 * clamped to the toolkit's range, the main window is centred on the primary screen, a window drag
 * needs the left button held, timer intervals restart only when they change, and list buttons
 * reach their action only with rows that exist. Each test builds a FakeBackend, wraps it in a
 * Toolkit, drives the Toolkit and reads back what the fake recorded.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "tests/test_names.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {
namespace {

// One written value, with the position and the size it must become after clamping.
struct ClampCase {
    std::int64_t written;
    int position;
    int extent;
};

class GeometryClamp : public testing::TestWithParam<ClampCase> {};

// The strip starts at 33 x 16, so the first check shows that left and top are clamped without
// touching the size.
TEST_P(GeometryClamp, CutsWrittenValuesToTheToolkitsLimits) {
    fake::FakeBackend fake;
    const ControlLayout& strip = control(control_id("简单超文本框1"));
    fake.create_control(strip);
    Toolkit toolkit(fake);
    toolkit.set_left(strip.id, GetParam().written);
    toolkit.set_top(strip.id, GetParam().written);
    EXPECT_EQ(fake.geometry(strip.id), (Rect{GetParam().position, GetParam().position, 33, 16}));
    toolkit.set_width(strip.id, GetParam().written);
    toolkit.set_height(strip.id, GetParam().written);
    EXPECT_EQ(fake.geometry(strip.id), (Rect{GetParam().position, GetParam().position,
                                             GetParam().extent, GetParam().extent}));
}

// Positions are clamped to -32627..32627 and sizes to 0..32627. For example, -5 gives a left of -5
// but a width of 0, and 5'000'000'000 becomes 32627 both ways, which shows that 64-bit input is
// cut, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Values, GeometryClamp,
    testing::Values(ClampCase{0, 0, 0}, ClampCase{910, 910, 910}, ClampCase{-5, -5, 0},
                    ClampCase{32627, 32627, 32627}, ClampCase{32628, 32627, 32627},
                    ClampCase{-32628, -32627, 0}, ClampCase{5'000'000'000, 32627, 32627},
                    ClampCase{-5'000'000'000, -32627, 0}),
    test::names_from([](const ClampCase& c) { return "written " + std::to_string(c.written); }));

struct PlaceCase {
    std::string name;
    std::optional<Rect> screen;
    Point place;  // of the outer frame's top-left; the window is 916 x 491 outside
};

// Makes gtest name a failing case by its name field.
[[maybe_unused]] void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlace, CentresTheOuterFrameOnThePrimaryScreen) {
    fake::FakeBackend fake;
    fake.screen_area = GetParam().screen;
    Toolkit(fake).create_window(main_window_settings());
    EXPECT_EQ(fake.window_rect(), (Rect{GetParam().place.x, GetParam().place.y, 916, 491}));
}

// The top-left is the screen's origin plus half the spare room. FullHd gives (1920-916)/2 = 502
// and (1080-491)/2 = 294.5, cut to 294. BesideAnother gives 1920+182 = 2102 and -200+266 = 66.
// SmallerOverhangsEvenly gives -116/2 = -58 and -11/2 = -5.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlace,
    testing::Values(PlaceCase{"FullHd", Rect{0, 0, 1920, 1080}, {502, 294}},
                    PlaceCase{"BesideAnother", Rect{1920, -200, 1280, 1024}, {2102, 66}},
                    PlaceCase{"OddRoomCutsTheHalf", Rect{0, 0, 1025, 769}, {54, 139}},
                    PlaceCase{"SmallerOverhangsEvenly", Rect{0, 0, 800, 480}, {-58, -5}},
                    PlaceCase{"NoScreenLeavesItToTheSystem", std::nullopt, {0, 0}}),
    test::names_from([](const PlaceCase& c) { return c.name; }));

// A press handled after its release (a quick click, a tap) must not start a move that waits for
// another release.
TEST(WindowDrag, StartsOnlyWhileTheLeftButtonIsHeld) {
    // A fresh backend each round keeps the first round's drag out of the second round's count.
    for (const bool held : {true, false}) {
        fake::FakeBackend fake;
        fake.left_button_held = held;
        Toolkit(fake).begin_window_drag();
        EXPECT_EQ(fake.drags(), held ? 1 : 0) << held;
    }
}

// Each test starts with the 时钟1 timer created and its ticks counted by the fixture's sink.
class TimerRules : public testing::Test {
  protected:
    TimerRules() {
        fake.create_control(control(timer));
        // Counts ticks through a minimal sink.
        fake.set_event_sink(sink);
    }
    // Counts ticks and nothing else; the other events are declined or passed on.
    struct TickCounter final : EventSink {
        bool key_pressed(const KeyPress&) override { return false; }
        PressOutcome left_pressed(ControlId, Point, int) override { return PressOutcome::Deliver; }
        void clicked(ControlId) override {}
        void timer_ticked(ControlId) override { ++ticks; }
        void link_pressed(ControlId, std::string_view) override {}
        void text_edited(ControlId) override {}
        bool context_menu_requested(ControlId, std::optional<Point>) override { return false; }
        int ticks = 0;
    };
    const ControlId timer = control_id("时钟1");
    fake::FakeBackend fake;
    TickCounter sink;
    Toolkit toolkit{fake};
};

TEST_F(TimerRules, WritingTheCurrentIntervalKeepsThePhase) {
    toolkit.set_timer_interval(timer, 180);
    fake.advance(100);
    toolkit.set_timer_interval(timer, 180);  // no restart: the tick still comes at 180
    fake.advance(80);
    EXPECT_EQ(sink.ticks, 1);
    // Rewriting 180 at 270, 360, 450, 540 and 630 must not push any tick back.
    for (int i = 0; i < 5; ++i) {
        fake.advance(90);
        toolkit.set_timer_interval(timer, 180);
    }
    EXPECT_EQ(sink.ticks, 3);  // 360, 540 and nothing pushed back
}

// A new interval restarts its count from the moment it is written: 50 written at 100 gives the
// next tick at 150, not at 180.
TEST_F(TimerRules, AnotherIntervalRestartsAFullPeriodLater) {
    toolkit.set_timer_interval(timer, 180);
    fake.advance(100);
    toolkit.set_timer_interval(timer, 50);
    fake.advance(49);
    EXPECT_EQ(sink.ticks, 0);
    fake.advance(1);
    EXPECT_EQ(sink.ticks, 1);
    EXPECT_EQ(toolkit.timer_interval(timer), 50);
}

TEST_F(TimerRules, ZeroOrLessStops) {
    toolkit.set_timer_interval(timer, 180);
    // A negative interval is kept as 0 and stops the timer.
    toolkit.set_timer_interval(timer, -7);
    EXPECT_EQ(toolkit.timer_interval(timer), 0);
    EXPECT_FALSE(fake.timer_running(timer));
    fake.advance(1000);
    EXPECT_EQ(sink.ticks, 0);
    // Writing 0 to a stopped timer leaves it stopped.
    toolkit.set_timer_interval(timer, 0);
    EXPECT_FALSE(fake.timer_running(timer));
}

// A list's button reaches the window logic only with a row that exists, and a button for a row
// only when one is selected: a double click on the empty space below the rows, or a press of a
// stale index, never reaches a row that is not there.
TEST(ListRules, ButtonsForARowNeedARowThatExists) {
    fake::FakeBackend fake;
    // Each scripted press is a button text (or a double click) and the row it names. 修改… with no
    // row, row 2 or row 5 of the two rows, refers to no row. 新建… needs no row, so its out-of-range
    // 7 reaches the action as no row.
    fake.list_presses = {
        {"修改…", std::nullopt}, {"修改…", 2}, {"double click", 5}, {"新建…", 7}, {"修改…", 1}};
    std::vector<std::string> heard;
    const std::vector<std::string_view> columns = {"名称"};
    const std::vector<ListButton> buttons = {{"新建…", false}, {"修改…", true}};
    Toolkit(fake).show_list("我的产品", columns, {{{"P2"}, {"P3"}}, 0}, buttons, 1,
                            [&](std::size_t button, std::optional<std::size_t> row) {
                                // Notes the button text and the row, with "-" for no row.
                                heard.push_back(std::string(buttons[button].text) + " " +
                                                (row ? std::to_string(*row) : "-"));
                                // Answers with the same two rows and the pressed row selected, so
                                // a selected row shows as "> P3".
                                return std::optional<ListRows>({{{"P2"}, {"P3"}}, row});
                            });
    EXPECT_EQ(heard, (std::vector<std::string>{"新建… -", "修改… 1"}));
    // The stray presses leave the rows shown as they were.
    ASSERT_EQ(fake.lists().size(), 1u);
    // The last view is drawn from 修改…'s answer with row 1. The view after the first is drawn from
    // 新建…'s answer, with no row selected.
    EXPECT_EQ(fake.lists()[0].views.back(), (std::vector<std::string>{"P2", "> P3"}));
    EXPECT_EQ(fake.lists()[0].views[1], (std::vector<std::string>{"P2", "P3"}));
}

}  // namespace
}  // namespace pixtallo::ui
