#include "text/wide.hpp"

#include <gtest/gtest.h>
#include <string>

namespace pixtallo::text {
namespace {

TEST(Wide, CarriesEveryCharacterAcrossTheWindowsEdge) {
    EXPECT_EQ(to_wide("屏长 5.2"), L"屏长 5.2");
    EXPECT_EQ(to_wide("\xF0\x9F\x98\x80"), L"\U0001F600");  // a surrogate pair
    EXPECT_EQ(from_wide(L"按钮12 \U0001F600"), "按钮12 \xF0\x9F\x98\x80");
    EXPECT_EQ(to_wide("a\xFF"), L"a\uFFFD");
    EXPECT_EQ(from_wide(std::wstring(1, wchar_t{0xD800})), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace pixtallo::text
