#include "text/split.hpp"

#include <gtest/gtest.h>

namespace pixtallo::text {
namespace {

// In UTF-8 a separator's first byte is never a continuation byte, so a match can only begin where
// a character begins; an invalid byte counts as a character of its own.
TEST(SplitAtCharacters, CutsAtEverySeparatorKeepingEmptyPieces) {
    EXPECT_EQ(split_at_characters("中··文", "··"), (std::vector<std::string_view>{"中", "文"}));
    EXPECT_EQ(split_at_characters("a\r\n\r\nb", "\r\n"),
              (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(split_at_characters("a\r\n\r\n", "\r\n"), (std::vector<std::string_view>{"a", ""}));
    EXPECT_EQ(split_at_characters("··", "··"), (std::vector<std::string_view>{""}));
    EXPECT_TRUE(split_at_characters("", "\r\n").empty());
    // A truncated three-byte lead before the separator stays a piece of its own.
    EXPECT_EQ(split_at_characters("\xE4\xB8··x", "··"),
              (std::vector<std::string_view>{"\xE4\xB8", "x"}));
}

}  // namespace
}  // namespace pixtallo::text
