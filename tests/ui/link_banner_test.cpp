/*
 * Turns a list of stored links into one scrolling line of hypertext and checks how that line moves
 * across the window. assemble_link_strip is tested on the stored list and on edge-case lists,
 * checking both the exact hypertext and its width in pixels. The LinkBanner fixture creates the
 * window, the strip and both timers on the fake backend, then calls build_link_banner. Handlers
 * passes ticks of 时钟1 to scroll_link_banner and ticks of any other timer to watch_banner_hover.
 * Tests advance the fake's virtual clock and move its pointer, then read the strip's geometry and
 * whether 时钟1 is running.
 */
#include "ui/link_banner/link_banner.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/test_names.hpp"
#include "ui/fake/fake_backend.hpp"
#include "ui/hypertext/hypertext.hpp"
#include "ui/layout/main_window_layout.hpp"

namespace pixtallo::ui {
namespace {

// Once assembled, the stored list must parse to eight links laid out in 792 pixels.
TEST(LinkStrip, StoredListGivesEightLinksAndWidth792) {
    const LinkStrip strip = assemble_link_strip(LinkListText);
    EXPECT_EQ(strip.width, 792);
    const Hypertext document = parse_hypertext(strip.hypertext);
    ASSERT_EQ(document.links.size(), 8u);
    EXPECT_TRUE(strip.hypertext.starts_with("  <a href="));
    EXPECT_TRUE(strip.hypertext.ends_with("</a>  "));
    // Two blanks after one anchor plus two before the next give the four blanks between
    // neighbours.
    EXPECT_NE(strip.hypertext.find("</a>    <a href="), std::string::npos);
    // The blanks around addresses 2 and 5 to 7 stay in the content and out of the addresses.
    EXPECT_TRUE(document.links[4].starts_with("tencent://message/?uin="));
    EXPECT_TRUE(document.links[1].ends_with(".htm"));
    EXPECT_TRUE(document.links[6].starts_with("https://"));
}

// One row of the table below: the list text given, the exact hypertext expected and the strip's
// width in pixels.
struct StripCase {
    std::string name;
    std::string list;
    std::string hypertext;
    std::int64_t width;
};

class AssembleLinkStrip : public testing::TestWithParam<StripCase> {};

TEST_P(AssembleLinkStrip, FollowsTheSplittingRule) {
    const LinkStrip strip = assemble_link_strip(GetParam().list);
    EXPECT_EQ(strip.hypertext, GetParam().hypertext);
    EXPECT_EQ(strip.width, GetParam().width);
}

// The widths fit six pixels for each ASCII character outside the tags, a lone carriage return
// included, and twelve for each CJK character. "  ab  " gives 6 × 6 = 36, and QQ技术支持 between four
// blanks gives 6 × 6 + 4 × 12 = 84. A line with no address or with two separators gives no anchor,
// while an empty label still gives one.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AssembleLinkStrip,
    testing::Values(
        StripCase{"Empty", "", "", 0},
        StripCase{"OneLine", "ab··x\r\n", "  <a href=x>ab</a>  ", 36},
        StripCase{"NoFinalLineEnd", "ab··x", "  <a href=x>ab</a>  ", 36},
        StripCase{"EmptyLineSkipped", "ab··x\r\n\r\ncd··y\r\n",
                  "  <a href=x>ab</a>    <a href=y>cd</a>  ", 72},
        StripCase{"EndsWithSeparator", "ab··\r\ncd··y\r\n", "  <a href=y>cd</a>  ", 36},
        StripCase{"StartsWithSeparator", "··y\r\n", "  <a href=y></a>  ", 24},
        StripCase{"TwoSeparators", "a··b··c\r\n", "", 0},
        StripCase{"BlanksCount", "QQ技术支持  ··q\r\n", "  <a href=q>QQ技术支持  </a>  ", 96},
        StripCase{"WithoutBlanks", "QQ技术支持··q\r\n", "  <a href=q>QQ技术支持</a>  ", 84},
        StripCase{"LoneCarriageReturnIsText", "a\rb··x\r\n", "  <a href=x>a\rb</a>  ", 42}),
    test::names_from(&StripCase::name));

// The window's strip, driven by the virtual clock.
class LinkBanner : public testing::Test {
  protected:
    // The sink is set before build_link_banner runs, so every tick the clock delivers from then on
    // reaches Handlers.
    LinkBanner() {
        toolkit.create_window(main_window_settings());
        for (const char* name : {"简单超文本框1", "时钟1", "时钟2"}) {
            fake.create_control(control(control_id(name)));
        }
        fake.set_event_sink(sink);
        build_link_banner(toolkit);
    }

    // Ticks run the real handlers, as the binding table has them.
    struct Handlers final : EventSink {
        explicit Handlers(Toolkit& services) : toolkit(services) {}
        bool key_pressed(const KeyPress&) override { return false; }
        PressOutcome left_pressed(ControlId, Point, int) override { return PressOutcome::Deliver; }
        void clicked(ControlId) override {}
        // 时钟1 scrolls and is counted. Any other timer, here only 时钟2, runs the hover check.
        void timer_ticked(ControlId timer) override {
            if (timer == control_id("时钟1")) {
                ++scrolls;
                scroll_link_banner(toolkit);
            } else {
                watch_banner_hover(toolkit);
            }
        }
        void link_pressed(ControlId, std::string_view) override {}
        void text_edited(ControlId) override {}
        bool context_menu_requested(ControlId, std::optional<Point>) override { return false; }
        Toolkit& toolkit;
        int scrolls = 0;
    };

    Rect strip() const { return fake.geometry(control_id("简单超文本框1")); }
    bool scrolling() const { return fake.timer_running(control_id("时钟1")); }
    // The band's row on the screen: the strip's own row.
    int strip_screen_top() const { return fake.client_origin().y + strip().top; }

    // Members are built in declaration order, and toolkit holds fake while sink holds toolkit, so
    // this order must stay.
    fake::FakeBackend fake;
    Toolkit toolkit{fake};
    Handlers sink{toolkit};
};

// The strip starts at 910, the same left its jump back lands on, with both timers at 180 ms.
TEST_F(LinkBanner, StartsBeyondTheRightEdgeWithBothTimersAt180) {
    EXPECT_EQ(strip(), (Rect{910, 449, 792, 16}));
    EXPECT_EQ(toolkit.timer_interval(control_id("时钟1")), 180);
    EXPECT_EQ(toolkit.timer_interval(control_id("时钟2")), 180);
    EXPECT_EQ(parse_hypertext(fake.text(control_id("简单超文本框1"))).links.size(), 8u);
}

TEST_F(LinkBanner, MovesFivePixelsEachTickAndJumpsBackOnceWhollyPast) {
    fake.move_pointer({0, 0});  // far from the band
    std::vector<int> lefts;
    for (int tick = 0; tick < 3; ++tick) {
        fake.advance(180);
        lefts.push_back(strip().left);
    }
    EXPECT_EQ(lefts, (std::vector<int>{905, 900, 895}));
    // Run until the strip has left on the far side: c, c-5, ... down to the first position below
    // -792, then back to c.
    while (strip().left >= -792) {
        fake.advance(180);
    }
    EXPECT_EQ(strip().left, -795);
    fake.advance(180);
    EXPECT_EQ(strip().left, 910);
}

// The jump back needs left + width below zero. At -792 + 792 = 0 the strip still moves, to -797,
// and -797 + 792 = -5 then sends it to 910.
TEST_F(LinkBanner, RightEdgeExactlyAtZeroStillMovesOnce) {
    toolkit.set_left(control_id("简单超文本框1"), -792);  // x + w = 0
    scroll_link_banner(toolkit);
    EXPECT_EQ(strip().left, -797);
    scroll_link_banner(toolkit);
    EXPECT_EQ(strip().left, 910);
}

// The jump target is the client width when the step runs, here 1000 after the resize, not the 910
// it started from.
TEST_F(LinkBanner, JumpsBackToTheClientWidthOfTheMoment) {
    toolkit.set_left(control_id("简单超文本框1"), -800);
    fake.resize_client({1000, 469});
    scroll_link_banner(toolkit);
    EXPECT_EQ(strip().left, 1000);
    EXPECT_EQ(strip().top, 449);  // the top is not adjusted
}

struct BandCase {
    std::string name;
    int dx;  // from the window's left edge
    int dy;  // from the strip's top on the screen
    bool paused;
};

class HoverBand : public LinkBanner, public testing::WithParamInterface<BandCase> {};

// dx 0 and 916 fall outside while 1 and 915 fall inside. dy 0 and 16 fall outside while 1 and 15
// fall inside. So the band is open on every side and spans the strip's 16-pixel row.
TEST_P(HoverBand, PausesOnlyStrictlyInsideTheStripsRow) {
    const Rect window = fake.window_rect();
    fake.move_pointer({window.left + GetParam().dx, strip_screen_top() + GetParam().dy});
    fake.advance(180);  // both timers tick
    EXPECT_EQ(!scrolling(), GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HoverBand,
    testing::Values(BandCase{"Middle", 400, 8, true}, BandCase{"OnLeftEdge", 0, 8, false},
                    BandCase{"JustInsideLeft", 1, 8, true}, BandCase{"OnRightEdge", 916, 8, false},
                    BandCase{"JustInsideRight", 915, 8, true}, BandCase{"OnTopEdge", 400, 0, false},
                    BandCase{"JustBelowTop", 400, 1, true},
                    BandCase{"OnBottomEdge", 400, 16, false},
                    BandCase{"JustAboveBottom", 400, 15, true},
                    BandCase{"OneStripLower", 400, 24, false}),
    test::names_from(&BandCase::name));

// During the pause 1800 ms pass with no step. The restart begins a new full period: after 179 ms
// the strip has not moved, and at 180 it moves by 5.
TEST_F(LinkBanner, PauseAndResumeTiming) {
    const Rect window = fake.window_rect();
    fake.move_pointer({window.left + 400, strip_screen_top() + 8});
    fake.advance(180);  // 时钟2 stops 时钟1 at this tick
    const int stopped_at = strip().left;
    fake.advance(1800);
    EXPECT_EQ(strip().left, stopped_at);
    EXPECT_FALSE(scrolling());

    fake.move_pointer({window.left + 400, window.top - 100});
    fake.advance(180);  // the next 时钟2 tick restarts 时钟1...
    EXPECT_TRUE(scrolling());
    EXPECT_EQ(strip().left, stopped_at);
    fake.advance(179);  // ...whose first step comes one full period later
    EXPECT_EQ(strip().left, stopped_at);
    fake.advance(1);
    EXPECT_EQ(strip().left, stopped_at - 5);
}

// 100 periods of 180 ms give exactly 100 scrolls, so rewriting the same interval never puts off
// 时钟1's next tick.
TEST_F(LinkBanner, RepeatedWritesOf180NeverStretchTheTick) {
    fake.move_pointer({0, 0});
    // 时钟2 writes 180 to the running 时钟1 on each of its ticks; 时钟1 still steps every 180 ms.
    fake.advance(180 * 100);
    EXPECT_EQ(sink.scrolls, 100);
}

// The band is taken from the moved window's left and the client's new origin, not from where the
// window stood when it was built.
TEST_F(LinkBanner, BandFollowsTheWindowWhenItMoves) {
    fake.move_window({100, 50});
    fake.move_pointer({100 + 400, strip_screen_top() + 8});
    fake.advance(180);
    EXPECT_FALSE(scrolling());
}

}  // namespace
}  // namespace pixtallo::ui
