#include "text/ascii_case.hpp"

#include <gtest/gtest.h>
#include <string_view>

namespace pixtallo::text {
namespace {

struct CaseCompare {
    std::string_view a;
    std::string_view b;
    bool equal;
};

TEST(EqualIgnoringAsciiCase, FoldsOnlyAsciiLetters) {
    const CaseCompare cases[] = {
        {"", "", true},
        {"P10-4090", "p10-4090", true},
        {"p12.5-4590", "P12.5-4590", true},
        {"AZ", "az", true},
        {"a", "b", false},
        {"ab", "abc", false},  // a prefix is not equal
        {"[", "{", false},     // 0x20 apart, but not letters
        {"@", "`", false},
        {"长", "长", true},
        {"É", "é", false},  // non-ASCII letters compare exactly
    };
    for (const CaseCompare& c : cases) {
        EXPECT_EQ(equal_ignoring_ascii_case(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(equal_ignoring_ascii_case(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

}  // namespace
}  // namespace pixtallo::text
