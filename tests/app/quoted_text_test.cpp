/*
 * Checks quoted_text, which puts user text in single quotes for one-line messages. Control bytes,
 * DEL, NUL and bytes that are not valid UTF-8 become \xHH escapes, and long text is cut short with
 * "..." without splitting a character.
 */
#include "app/quote/quoted_text.hpp"

#include <gtest/gtest.h>

#include "text/utf8.hpp"

namespace pixtallo::app::quote {
namespace {

// Messages quote user text; whatever the text, the message stays one line of valid UTF-8.
TEST(QuotedText, EscapesWhatWouldBreakAMessageLine) {
    using namespace std::string_literals;
    // The std::string literal suffix on the last case keeps its NUL byte, which a plain C string
    // would end at.
    const std::pair<std::string, std::string> cases[] = {
        {"P10-4090", "'P10-4090'"},
        {"按钮1", "'按钮1'"},
        {"a\nb\tc\x7f", R"('a\x0Ab\x09c\x7F')"},
        {"\xFF\xE4\xB8", R"('\xFF\xE4\xB8')"},
        {"a\0b"s, R"('a\x00b')"},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(quoted_text(text), quoted);
    }
}

TEST(QuotedText, CutsLongTextAtACharacterBoundary) {
    std::string text;
    // 100 copies of a three-byte UTF-8 character make 300 bytes, far past what a message line
    // keeps.
    for (int i = 0; i < 100; ++i) {
        text += "长";
    }
    const std::string quoted = quoted_text(text);
    // The cut lands well under 80 bytes, and the result is still valid UTF-8, so no character was
    // split.
    EXPECT_LT(quoted.size(), 80u);
    EXPECT_TRUE(quoted.ends_with("...'"));
    EXPECT_TRUE(text::is_valid_utf8(quoted));
}

}  // namespace
}  // namespace pixtallo::app::quote
