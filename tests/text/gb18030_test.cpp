#include "text/gb18030.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace pixtallo::text {
namespace {

struct Gb18030Case {
    const char* name;
    std::string bytes;  // as Python's gb18030 codec writes the text
    std::string utf8;   // empty when the bytes are not GB18030
    bool valid;
    bool gbk_decides = true;  // false where GBK alone (Wine's code page 936) reads otherwise
};

void PrintTo(const Gb18030Case& c, std::ostream* os) {
    *os << c.name;
}

const Gb18030Case gb18030_cases[] = {
    {"Ascii", "P10-4090,5.2", "P10-4090,5.2", true},
    {"TwoByteGbk", "\xD0\xCD\xBA\xC5", "型号", true},
    {"MixedWithAscii", "\xBC\xD7\xB9\xAB\xCB\xBE 2", "甲公司 2", true},
    {"TrailByteInTheAsciiRange", "\x81\x40", "丂", true},
    {"FourBytesOutsideTheBmp", "\x95\x32\x82\x36", "\xF0\xA0\x80\x80", true, false},
    {"EuroSign", "\xA2\xE3", "€", true, false},
    {"Empty", "", "", true},
    {"ByteNoCharacterStartsWith", "\xFF", "", false},
    {"LoneByte80", "ab\x80", "", false, false},
    {"TwoBytesCutShort", "\xD6\xD0\xD6", "", false},
    {"FourBytesCutShort", "\x81\x30\x81", "", false},
    {"Utf8ThatIsNotGb18030", "\xE7\x94\xB2,", "", false},
};

class Gb18030Cases : public testing::TestWithParam<Gb18030Case> {};

// The text is appended after what `out` held; a failure leaves `out` as it was.
TEST_P(Gb18030Cases, AppendsUtf8OrLeavesTheOutputAlone) {
    const Gb18030Case& c = GetParam();
    if (!c.gbk_decides && !system_has_gb18030()) {
        GTEST_SKIP() << "the system converts GBK alone";
    }
    Gb18030Decoder decoder;
    std::string out = "before|";
    EXPECT_EQ(decoder.append_utf8(out, c.bytes), c.valid);
    EXPECT_EQ(out, "before|" + c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Gb18030, Gb18030Cases, testing::ValuesIn(gb18030_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

std::vector<Gb18030Case> gb18030_texts() {
    std::vector<Gb18030Case> texts;
    std::copy_if(std::begin(gb18030_cases), std::end(gb18030_cases), std::back_inserter(texts),
                 [](const Gb18030Case& c) { return c.valid; });
    return texts;
}

class Gb18030Texts : public testing::TestWithParam<Gb18030Case> {};

// Every GB18030 text is written back in the bytes it was read from.
TEST_P(Gb18030Texts, AreWrittenBackInTheSameBytes) {
    const Gb18030Case& c = GetParam();
    if (!c.gbk_decides && !system_has_gb18030()) {
        GTEST_SKIP() << "the system converts GBK alone";
    }
    std::string out = "before|";
    EXPECT_TRUE(append_gb18030(out, c.utf8));
    EXPECT_EQ(out, "before|" + c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Gb18030, Gb18030Texts, testing::ValuesIn(gb18030_texts()),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(Gb18030, WritesNoTextThatIsNotUtf8) {
    for (const char* bytes : {"\xFF", "a\xE7\x94", "\xED\xA0\x80"}) {
        SCOPED_TRACE(bytes);
        std::string out = "before|";
        EXPECT_FALSE(append_gb18030(out, bytes));
        EXPECT_EQ(out, "before|");
    }
}

// A failure in the middle of a text leaves no state behind for the next call.
TEST(Gb18030, ConvertsAgainAfterAFailure) {
    Gb18030Decoder decoder;
    std::string out;
    EXPECT_FALSE(decoder.append_utf8(out, "\xD6\xD0\xD6"));
    EXPECT_TRUE(decoder.append_utf8(out, "\xD0\xCD\xBA\xC5"));
    EXPECT_EQ(out, "型号");
}

}  // namespace
}  // namespace pixtallo::text
