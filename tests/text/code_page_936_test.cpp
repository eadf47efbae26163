#include "text/code_page_936.hpp"

#include <gtest/gtest.h>

namespace pixtallo::text {
namespace {

TEST(CodePage936Length, AsciiOneEverythingElseTwo) {
    EXPECT_EQ(code_page_936_length("QQ客服在线  "), 12u);
    EXPECT_EQ(code_page_936_length("性价比第一的控制卡 "), 19u);
    EXPECT_EQ(code_page_936_length("·"), 2u);
    EXPECT_EQ(code_page_936_length(""), 0u);
}

}  // namespace
}  // namespace pixtallo::text
