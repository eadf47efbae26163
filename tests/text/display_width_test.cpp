#include "text/display_width.hpp"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace pixtallo::text {
namespace {

TEST(DisplayWidth, WideCharactersTakeTwoColumns) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"P10-4090", 8},
        {"长", 2},
        {"屏长(米):", 9},
        {"C、其它成本费用(元)：", 21},  // 、 and the full-width colon are wide too
        {"ＰＱ￥", 6},
        {"é", 1},
        {"\xFF\xE4\xB8", 3},  // an invalid byte takes one column
    };
    for (const auto& [text, width] : cases) {
        EXPECT_EQ(display_width(text), width) << text;
    }
}

}  // namespace
}  // namespace pixtallo::text
