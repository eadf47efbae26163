// Cells typed by people, written for a spreadsheet: never run as a formula, quoted as RFC 4180 has
// it, and otherwise exactly as typed.

#include "text/csv_cell.hpp"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/test_names.hpp"
#include "text/csv/csv_reader.hpp"

namespace pixtallo::text {
namespace {

struct TypedCase {
    const char* label;
    std::string typed;
    std::string written;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.label;
}

const TypedCase typed_cases[] = {
    {"Empty", "", ""},
    {"Chinese", "甲公司", "甲公司"},
    {"HyperlinkFormula", "=HYPERLINK(\"http://x\",\"点我\")",
     "\"'=HYPERLINK(\"\"http://x\"\",\"\"点我\"\")\""},
    {"PlusPhone", "+86 138", "'+86 138"},
    {"MinusText", "-折扣", "'-折扣"},
    {"MinusNumber", "-500", "'-500"},  // typed by a person: still text
    {"AtSign", "@甲", "'@甲"},
    {"LeadingTab", "\t=1+1", "'\t=1+1"},
    {"LeadingCr", "\r=1+1", "\"'\r=1+1\""},
    {"FormulaWithComma", "=SUM(A1,B1)", "\"'=SUM(A1,B1)\""},
    {"SignInsideIsPlain", "甲=乙-1", "甲=乙-1"},
    {"BlankBeforeSign", " =1", " =1"},
    {"CommaQuoted", "甲,乙", "\"甲,乙\""},
    {"ApostropheKept", "'已有", "'已有"},
};

class UserText : public testing::TestWithParam<TypedCase> {};

TEST_P(UserText, IsWrittenAsTextAndQuotedWhenItMustBe) {
    std::string out;
    append_csv_user_text(out, GetParam().typed);
    EXPECT_EQ(out, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cells, UserText, testing::ValuesIn(typed_cases),
                         test::names_from(&TypedCase::label));

// Texts of digits stay texts, leading 0 and all, as a text constant; no typed quote ever gets into
// the formula, and the formula guard comes first.
const TypedCase digits_cases[] = {
    {"LeadingZero", "075527886688", "\"=\"\"075527886688\"\"\""},
    {"Mobile", "13800138000", "\"=\"\"13800138000\"\"\""},
    {"MarksBetween", "0755-2788 6688", "\"=\"\"0755-2788 6688\"\"\""},
    {"AreaInBrackets", "(0755)2788.6688/9", "\"=\"\"(0755)2788.6688/9\"\"\""},
    {"PlusPhoneKeepsTheGuard", "+86 138", "'+86 138"},
    {"MinusKeepsTheGuard", "-1", "'-1"},
    {"ChineseExtensionIsText", "0755-2788 转 8", "0755-2788 转 8"},
    {"TypedQuotesStayOutOfFormulas", "\"0755\"", "\"\"\"0755\"\"\""},
    {"QuoteAfterDigits", "0755\")&HYPERLINK(\"x", "\"0755\"\")&HYPERLINK(\"\"x\""},
    {"CommaIsNoMark", "0755,2788", "\"0755,2788\""},
    {"MarksWithoutADigit", "()", "()"},
    {"Empty", "", ""},
};

class UserDigits : public testing::TestWithParam<TypedCase> {};

TEST_P(UserDigits, StayTextWithoutEverRunningWhatWasTyped) {
    std::string out;
    append_csv_user_digits(out, GetParam().typed);
    EXPECT_EQ(out, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cells, UserDigits, testing::ValuesIn(digits_cases),
                         test::names_from(&TypedCase::label));

// Read back by the CSV reader, every text comes back as typed, whichever way it was written.
TEST(UserTextReadBack, EveryWrittenTextComesBackAsTyped) {
    std::string written;
    std::vector<std::string> typed;
    for (const auto& [cases, append] :
         {std::pair{std::span<const TypedCase>(typed_cases), &append_csv_user_text},
          std::pair{std::span<const TypedCase>(digits_cases), &append_csv_user_digits}}) {
        for (const TypedCase& c : cases) {
            written += "row,";
            append(written, c.typed);
            written += csv_line_end;
            typed.push_back(c.typed);
        }
    }
    MemorySource source(written);
    csv::CsvReader reader(source);
    for (const std::string& text : typed) {
        ASSERT_TRUE(reader.next());
        ASSERT_EQ(reader.row().size(), 2u) << text;
        EXPECT_EQ(csv_user_text_as_typed(reader.row()[1]), text);
    }
    EXPECT_FALSE(reader.next());
}

// Cells no guard wrote are left as they are.
TEST(UserTextReadBack, CellsWithoutAGuardStayAsTheyAre) {
    for (const std::string_view cell :
         {"'已有", "'", "=\"abc\"", "=\"\"", "=\"-1\"", "=\"1", "=1"}) {
        EXPECT_EQ(csv_user_text_as_typed(cell), cell);
    }
}

}  // namespace
}  // namespace pixtallo::text
