// Texts folded for a search: full-width forms and ASCII case fold, nothing else changes.

#include "text/search_fold.hpp"

#include <gtest/gtest.h>
#include <string>

#include "tests/test_names.hpp"

namespace pixtallo::text {
namespace {

struct FoldCase {
    const char* label;
    std::string text;
    std::string folded;
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.label;
}

const FoldCase fold_cases[] = {
    {"Empty", "", ""},
    {"AsciiUpperToLower", "SZ Led-10", "sz led-10"},
    {"FullWidthLetters", "ＳＨＥＮ ｓｈｅｎ", "shen shen"},
    {"FullWidthDigitsAndMarks", "２０２６－１２", "2026-12"},
    {"FirstAndLastFullWidth", "！～", "!~"},
    {"FullWidthBoundsStayOutside", "\xEF\xBC\x80\xEF\xBD\x9F", "\xEF\xBC\x80\xEF\xBD\x9F"},
    {"IdeographicSpace", "深圳\u3000大厅", "深圳 大厅"},
    {"ChineseUnchanged", "甲公司、报价单", "甲公司、报价单"},
    {"FullWidthSemicolon", "甲；乙", "甲;乙"},
    {"FullWidthYenIsNoAscii", "￥", "￥"},
    {"InvalidBytesKept", "A\xEF\xBC", "a\xEF\xBC"},
    {"CutSpaceKept", "\xE3\x80", "\xE3\x80"},
};

class SearchFold : public testing::TestWithParam<FoldCase> {};

TEST_P(SearchFold, FoldsFullWidthAndCaseOnly) {
    EXPECT_EQ(folded_for_search(GetParam().text), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchFold, testing::ValuesIn(fold_cases),
                         test::names_from(&FoldCase::label));

}  // namespace
}  // namespace pixtallo::text
