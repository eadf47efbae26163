// Checks text_to_number against glibc's strtod over seeded random number texts, written with a
// random mix of ASCII and full-width characters, "d" exponents, leading white space and trailing
// text. strtod reads the ASCII spelling of the same number. number_prefix_length and
// is_read_whole are checked on the same texts, and against text_to_number on texts of random
// pieces.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

#include "engine/convert.hpp"

namespace pixtallo::engine {
namespace {

// The full-width form of an ASCII character 0x21..0x7E, as UTF-8.
std::string full_width(char c) {
    const auto cp = static_cast<unsigned>(static_cast<unsigned char>(c)) + 0xFEE0u;
    return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
}

struct RandomNumberText {
    std::string text;               // what a user might type
    std::string ascii;              // the same number for strtod
    std::size_t number_length = 0;  // bytes of `text` up to the end of the number
};

RandomNumberText random_number_text(std::mt19937_64& random) {
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    RandomNumberText out;
    auto put = [&](char c, char ascii) {
        out.text += chance(20) ? full_width(c) : std::string(1, c);
        out.ascii += ascii;
    };
    if (chance(20)) {
        out.text += chance(50) ? "\u3000" : " \t";
    }
    if (chance(40)) {
        const char sign = chance(50) ? '-' : '+';
        put(sign, sign);
    }
    const int digits = 1 + static_cast<int>(random() % 25);
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;
    for (int i = 0; i < digits; ++i) {
        if (i == point) {
            put('.', '.');
        }
        const char d = static_cast<char>('0' + random() % 10);
        put(d, d);
    }
    if (point == digits) {
        put('.', '.');
    }
    if (chance(50)) {
        const char letters[] = "eEdD";
        put(letters[random() % 4], 'e');
        if (chance(50)) {
            const char sign = chance(50) ? '-' : '+';
            put(sign, sign);
        }
        const int exponent_digits = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < exponent_digits; ++i) {
            const char d = static_cast<char>('0' + random() % 10);
            put(d, d);
        }
    }
    out.number_length = out.text.size();
    if (chance(30)) {
        out.text += chance(50) ? "米" : "e+x";
    } else if (chance(20)) {
        out.text += chance(50) ? " " : "\u3000";
    }
    return out;
}

TEST(TextToNumberReference, AgreesWithStrtodOnRandomTexts) {
    std::mt19937_64 random(1211);
    int failures = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const RandomNumberText number = random_number_text(random);
        const double want = std::strtod(number.ascii.c_str(), nullptr);
        const double got = text_to_number(number.text);
        if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want) &&
            ++failures <= 20) {
            ADD_FAILURE() << number.text << ": got " << got << ", strtod " << want;
        }
    }
    EXPECT_EQ(failures, 0);
}

// Plain decimals that fill the text, as users type them and the procedure writes them, the point
// anywhere, most of them with 13 to 18 digits: the quick reading of up to 15 digits and the
// reading of longer ones must both give strtod's double.
TEST(TextToNumberReference, PlainDecimalsAgreeWithStrtod) {
    std::mt19937_64 random(1214);
    int failures = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const auto digits =
            static_cast<int>(random() % 4 == 0 ? 1 + random() % 12 : 13 + random() % 6);
        std::string text = random() % 4 == 0 ? "-" : "";
        const auto point = static_cast<int>(random() % static_cast<std::uint64_t>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            text += d == point ? "." : "";
            text += static_cast<char>('0' + random() % 10);
        }
        text += point == digits ? "." : "";
        const double want = std::strtod(text.c_str(), nullptr);
        const double got = text_to_number(text);
        if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want) &&
            ++failures <= 20) {
            ADD_FAILURE() << text << ": got " << got << ", strtod " << want;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(TextToNumberReference, PrefixEndsWhereTheNumberEnds) {
    std::mt19937_64 random(1212);
    int failures = 0;
    for (int i = 0; i < 200'000; ++i) {
        const RandomNumberText number = random_number_text(random);
        const std::string_view rest = std::string_view(number.text).substr(number.number_length);
        const bool whole = rest.empty() || rest == " " || rest == "\u3000";
        if ((number_prefix_length(number.text) != number.number_length ||
             is_read_whole(number.text) != whole) &&
            ++failures <= 20) {
            ADD_FAILURE() << number.text << ": prefix " << number_prefix_length(number.text)
                          << ", want " << number.number_length;
        }
    }
    EXPECT_EQ(failures, 0);
}

// Texts strung from pieces that start, end or break numbers, in both widths, so that the prefix is
// checked against text_to_number's own reading, fast path included.
TEST(TextToNumberReference, PrefixReadsAsTheWholeText) {
    static constexpr std::string_view pieces[] = {
        "0",  "7",  "12", ".",      "e",    "D",        "+",
        "-",  " ",  "\t", "\u3000", "x",    ",",        "米",
        "１", "．", "ｅ", "－",     "\xff", "\xef\xbc", std::string_view("\0", 1)};
    std::mt19937_64 random(1213);
    int failures = 0;
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        const auto count = random() % 8;
        for (std::uint64_t k = 0; k < count; ++k) {
            text += pieces[random() % std::size(pieces)];
        }
        const std::size_t length = number_prefix_length(text);
        const std::string prefix = text.substr(0, std::min(length, text.size()));
        const double whole = text_to_number(text);
        const double read = text_to_number(prefix);
        if ((length > text.size() ||
             std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(whole)) &&
            ++failures <= 20) {
            ADD_FAILURE() << text << ": prefix of " << length << " reads " << read << ", not "
                          << whole;
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace pixtallo::engine
