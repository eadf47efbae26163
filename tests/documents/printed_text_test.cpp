// The helpers that shape a text for paper: counts grouped by thousands, and a typed text's lines.

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "documents/grouped_digits.hpp"
#include "documents/text_lines.hpp"

namespace pixtallo::documents {
namespace {

TEST(GroupedDigits, GroupsTheWholePartOfPlainDecimalsOnly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0", "0"},
        {"208", "208"},
        {"5200", "5,200"},
        {"213281250", "213,281,250"},
        {"-1000", "-1,000"},
        {"2437.5", "2,437.5"},
        {"1234.5678", "1,234.5678"},  // the decimals are never grouped
        {"9223372036854775807", "9,223,372,036,854,775,807"},
        // Not a plain decimal: as it is.
        {"", ""},
        {"-", "-"},
        {".5", ".5"},
        {"1.2e+10", "1.2e+10"},
        {"2 × 5.12", "2 × 5.12"},
        {"12345.6.7", "12345.6.7"},
        {"１２３４", "１２３４"},
    };
    for (const auto& [number, grouped] : cases) {
        EXPECT_EQ(grouped_digits(number), grouped) << number;
    }
    EXPECT_EQ(grouped_count(-213281250), "-213,281,250");
}

TEST(TextLines, CutsAtLineBreaksOfEitherSystem) {
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {""}},
        {"签订合同后预付 30%", {"签订合同后预付 30%"}},
        {"预付 30%\n发货前付清", {"预付 30%", "发货前付清"}},
        {"预付 30%\r\n发货前付清", {"预付 30%", "发货前付清"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n", {"a"}},  // the Enter that ends a box adds no line
        {"\n", {""}},
        {"a\rb", {"a\rb"}},            // a lone carriage return breaks nothing
        {"\xE5\n好", {"\xE5", "好"}},  // an invalid byte before a break swallows no break
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(text_lines(text), lines) << text;
    }
}

TEST(TextLines, CountsTheLinesATextTakesWhenWrapped) {
    std::string wide;
    for (int i = 0; i < 40; ++i) {
        wide += "款";  // two columns each
    }
    const struct {
        std::string text;
        std::size_t lines;
    } cases[] = {
        {"", 1},
        {std::string(90, 'a'), 1},
        {std::string(91, 'a'), 2},
        {wide, 1},                              // 80 columns
        {wide + wide, 2},                       // 160
        {wide + "\n" + wide + wide + wide, 4},  // 80, then 240
        {"a\n\nb", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printed_line_count(c.text, 90), c.lines) << c.text;
    }
}

}  // namespace
}  // namespace pixtallo::documents
