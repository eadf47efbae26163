/*
 * Checks that TextTable sizes columns by display width, a CJK character counting two, and leaves
 * no trailing blanks on any row.
 */
#include "app/quote/reports/text_table.hpp"

#include <gtest/gtest.h>

namespace pixtallo::app::quote::reports {
namespace {

TEST(TextTable, AlignsByDisplayWidth) {
    TextTable table({Align::Left, Align::Right, Align::Left});
    table.add_row({"长", "1", "x"});
    table.add_row({"abc", "12345", "中文"});
    table.add_row({});
    table.add_row({"屏长(米):", "5.2"});
    table.add_row({"", "", ""});
    std::string out;
    table.render(out);
    // Column one is nine wide, from 屏长(米):, so 长 gets seven blanks, then two of separation and
    // four before the right-aligned 1.
    EXPECT_EQ(out,
              "长             1  x\n"
              "abc        12345  中文\n"
              "\n"
              "屏长(米):    5.2\n"
              "\n");
}

}  // namespace
}  // namespace pixtallo::app::quote::reports
