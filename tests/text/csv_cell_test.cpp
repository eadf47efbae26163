// Cells typed by people, written for a spreadsheet: never run as a formula, quoted as RFC 4180 has
// it, and otherwise exactly as typed.

#include "text/csv_cell.hpp"

#include <gtest/gtest.h>
#include <string>

#include "tests/test_names.hpp"

namespace pixtallo::text {
namespace {

struct TypedCase {
    const char* label;
    std::string typed;
    std::string written;
};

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

class TypedCell : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedCell, IsWrittenAsTextAndQuotedWhenItMustBe) {
    std::string out;
    append_csv_typed_cell(out, GetParam().typed);
    EXPECT_EQ(out, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cells, TypedCell, testing::ValuesIn(typed_cases),
                         test::names_from(&TypedCase::label));

}  // namespace
}  // namespace pixtallo::text
