#include "text/utf8.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace pixtallo::text {
namespace {

struct DecodeCase {
    std::string bytes;
    char32_t code_point;  // checked only when valid
    std::size_t length;
    bool valid;
};

TEST(DecodeUtf8At, AcceptsShortestFormsAndRejectsTheRest) {
    const DecodeCase cases[] = {
        {"A", U'A', 1, true},
        {"\xC2\x80", 0x80, 2, true},
        {"\xDF\xBF", 0x7FF, 2, true},
        {"\xE0\xA0\x80", 0x800, 3, true},
        {"长", 0x957F, 3, true},
        {"\xED\x9F\xBF", 0xD7FF, 3, true},  // just below the surrogates
        {"\xEE\x80\x80", 0xE000, 3, true},  // just above them
        {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
        {"\xC0\x80", 0, 1, false},          // overlong NUL
        {"\xC1\xBF", 0, 1, false},          // overlong two-byte form
        {"\xE0\x9F\xBF", 0, 1, false},      // overlong three-byte form
        {"\xF0\x8F\xBF\xBF", 0, 1, false},  // overlong four-byte form
        {"\xED\xA0\x80", 0, 1, false},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 1, false},  // above U+10FFFF
        {"\xF5\x80\x80\x80", 0, 1, false},
        {"\x80", 0, 1, false},  // a lone continuation byte
        {"\xFF", 0, 1, false},
        {"\xE4\xB8", 0, 1, false},      // cut short by the text's end
        {"\xE4\xB8\x41", 0, 1, false},  // cut short by an ASCII byte
    };
    for (const DecodeCase& c : cases) {
        const DecodedChar decoded = decode_utf8_at(c.bytes, 0);
        EXPECT_EQ(decoded.valid, c.valid) << c.bytes;
        EXPECT_EQ(decoded.length, c.length) << c.bytes;
        if (c.valid) {
            EXPECT_EQ(static_cast<std::uint32_t>(decoded.code_point),
                      static_cast<std::uint32_t>(c.code_point))
                << c.bytes;
        }
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
    }
}

TEST(DecodeUtf8At, ReadsFromTheGivenPositionNotPastTheEnd) {
    const std::string text = "a长\xF0\x9F";
    EXPECT_EQ(static_cast<std::uint32_t>(decode_utf8_at(text, 1).code_point), 0x957Fu);
    EXPECT_EQ(decode_utf8_at(text, 1).length, 3u);
    EXPECT_FALSE(decode_utf8_at(text, 4).valid);  // a four-byte lead with one byte left
    EXPECT_FALSE(decode_utf8_at(text, 5).valid);
}

TEST(IsValidUtf8, ChecksEveryCharacter) {
    EXPECT_TRUE(is_valid_utf8(""));
    EXPECT_TRUE(is_valid_utf8("屏长(米): 5.2 ￥"));
    EXPECT_FALSE(is_valid_utf8("屏长\xFF"));
    EXPECT_FALSE(is_valid_utf8("5.2\xE4\xB8"));
}

TEST(AppendUtf8, EncodesEveryLengthBoundaryAsTheDecoderReadsIt) {
    const std::pair<char32_t, std::size_t> cases[] = {
        {0x00, 1},   {0x7F, 1},   {0x80, 2},   {0x7FF, 2},   {0x800, 3},
        {0xD7FF, 3}, {0xE000, 3}, {0xFFFF, 3}, {0x10000, 4}, {0x10FFFF, 4},
    };
    for (const auto& [cp, length] : cases) {
        std::string out = "x";
        append_utf8(out, cp);
        const auto shown = static_cast<std::uint32_t>(cp);
        ASSERT_EQ(out.size(), 1 + length) << shown;
        const DecodedChar decoded = decode_utf8_at(out, 1);
        EXPECT_TRUE(decoded.valid) << shown;
        EXPECT_EQ(static_cast<std::uint32_t>(decoded.code_point), shown);
        EXPECT_EQ(decoded.length, length) << shown;
    }
}

}  // namespace
}  // namespace pixtallo::text
