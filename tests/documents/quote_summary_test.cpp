/*
 * Checks the plain-text summary of a quote: product name, outer size, area, module count,
 * resolution, total with thousands grouped and total in capitals, one per line. It covers the
 * worked example, a product of the user's own and counts in the hundreds of millions.
 */
#include "documents/quote_summary.hpp"

#include <gtest/gtest.h>
#include <string>

#include "tests/engine/worked_example.hpp"

namespace pixtallo::documents {
namespace {

using engine::quote::Quote;

TEST(QuoteSummary, WorkedExample) {
    const Quote q = test::worked_example_quote();
    EXPECT_EQ(quote_summary(q),
              "P10 4090边框\n"
              "外框尺寸：5.2 × 2.16 米\n"
              "面积：11.232 平方米\n"
              "单元板：16 × 13 = 208 块\n"
              "分辨率：512 × 208\n"
              "总价：31,449.60 元\n"
              "大写：叁万壹仟肆佰肆拾玖元陆角整\n");
}

TEST(QuoteSummary, NamesTheProductQuoted) {
    EXPECT_EQ(quote_summary(test::side_screen_quote()),
              "P2.5 室内全彩\n"
              "外框尺寸：1.96 × 1 米\n"
              "面积：1.96 平方米\n"
              "单元板：6 × 6 = 36 块\n"
              "分辨率：768 × 384\n"
              "总价：10,192.00 元\n"
              "大写：壹万零壹佰玖拾贰元整\n");
}

TEST(QuoteSummary, LargeCountsAreGroupedByThousands) {
    Quote q = test::worked_example_quote();
    // The fields are set by hand and kept consistent: 15625 × 13650 = 213,281,250 modules, and at
    // 32 × 16 pixels a module the screen is 500,000 × 218,400.
    q.modules_across = 15625;
    q.modules_down = 13650;
    q.modules = 213281250;
    q.pixels_across = 500000;
    q.pixels_down = 218400;
    const std::string summary = quote_summary(q);
    EXPECT_NE(summary.find("单元板：15,625 × 13,650 = 213,281,250 块\n"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("分辨率：500,000 × 218,400\n"), std::string::npos) << summary;
}

}  // namespace
}  // namespace pixtallo::documents
