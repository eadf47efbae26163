// The hypertext layout with a fixed-width measure: 7 pixels a byte, a line 12 pixels high.

#include "ui/hypertext/hypertext_layout.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/test_names.hpp"

namespace pixtallo::ui {
namespace {

constexpr int line_height = 12;
constexpr Point origin{1, 2};

int seven_a_byte(std::string_view text) {
    return 7 * static_cast<int>(text.size());
}

struct Laid {
    Hypertext document;
    HypertextLayout layout;
};

Laid lay_out(std::string_view content, const MeasureText& measure = seven_a_byte) {
    Hypertext document = parse_hypertext(content);
    HypertextLayout layout(document, origin, line_height, measure);
    return {std::move(document), std::move(layout)};
}

std::vector<Rect> boxes(const Laid& laid) {
    std::vector<Rect> result;
    for (const PlacedRun& placed : laid.layout.placed()) {
        result.push_back(placed.box);
    }
    return result;
}

TEST(HypertextLayout, RunsFlowFromTheOriginAndLineBreaksStartAtItsLeft) {
    const Laid laid = lay_out("ab<a href=x>cd</a>\nefg");
    EXPECT_EQ(boxes(laid),
              (std::vector<Rect>{
                  {1, 2, 14, line_height}, {15, 2, 14, line_height}, {1, 14, 21, line_height}}));
    EXPECT_EQ(laid.layout.placed()[1].run, 1u);
}

struct TabCase {
    std::string content;
    int second_left;  // where the text after the tab begins
    std::string label;
};

class TabStops : public testing::TestWithParam<TabCase> {};

// A blank is 7 pixels, so the stops lie every 56 pixels from the origin's left.
TEST_P(TabStops, MoveToTheNextMultipleOfEightBlanks) {
    const Laid laid = lay_out(GetParam().content);
    ASSERT_GE(laid.layout.placed().size(), 1u);
    EXPECT_EQ(laid.layout.placed().back().box.left, GetParam().second_left);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TabStops,
    testing::Values(TabCase{"\tb", 1 + 56, "FromTheOrigin"},              // from the origin itself
                    TabCase{"a\tb", 1 + 56, "FromInsideAStop"},           // from inside a stop
                    TabCase{"abcdefgh\tb", 1 + 112, "FromExactlyAStop"},  // from exactly a stop
                    TabCase{"a\t\tb", 1 + 112, "TwoStops"},               // two stops
                    TabCase{"a\n\tb", 1 + 56, "OnTheNextLine"}),
    test::names_from(&TabCase::label));  // on the next line

TEST(HypertextLayout, ATabMovesNothingWhenABlankHasNoWidth) {
    const Laid laid = lay_out(
        "ab\tc", [](std::string_view text) { return text == " " ? 0 : seven_a_byte(text); });
    EXPECT_EQ(boxes(laid), (std::vector<Rect>{{1, 2, 14, line_height}, {15, 2, 7, line_height}}));
}

TEST(HypertextLayout, APointMapsToTheLinkUnderIt) {
    // "ab" 1..15, link 0 "cd" 15..29, "  " 29..43, link 1 "ef" 43..57; one line, 2..14.
    const Laid laid = lay_out("ab<a href=x>cd</a>  <a href=y>ef</a>");
    struct Case {
        Point point;
        std::optional<std::size_t> link;
    };
    const Case cases[] = {
        {{15, 2}, 0},             // the link's top-left corner
        {{28, 13}, 0},            // its last pixel
        {{29, 8}, std::nullopt},  // just past it: the blanks between
        {{14, 8}, std::nullopt},  // just before it: plain text
        {{44, 8}, 1},
        {{20, 14}, std::nullopt},  // below the line
        {{20, 1}, std::nullopt},   // above it
        {{57, 8}, std::nullopt},   // beyond the last run
    };
    for (const Case& c : cases) {
        EXPECT_EQ(laid.layout.link_at(laid.document, c.point), c.link)
            << c.point.x << "," << c.point.y;
    }
}

TEST(HypertextLayout, ALinkBoxSpansEveryRunOfTheLink) {
    const Laid laid = lay_out("x<a href=a>bc\nd</a>");
    EXPECT_EQ(laid.layout.link_box(laid.document, 0), (Rect{1, 2, 21, 2 * line_height}));
    EXPECT_EQ(laid.layout.link_box(laid.document, 1), (Rect{0, 0, 0, 0}));  // no such link
}

}  // namespace
}  // namespace pixtallo::ui
