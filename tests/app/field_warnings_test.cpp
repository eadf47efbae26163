#include "app/quote/batch/field_warnings.hpp"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/convert.hpp"
#include "engine/quotation.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::app::quote::batch {
namespace {

using engine::Field;

// The preset in column 1 and the inputs in engine::input_fields order from column 2, so 长 is
// "column 2" and 控制卡 "column 4".
ColumnMap every_input_mapped() {
    ColumnMap map;
    for (std::size_t i = 0; i < map.inputs.size(); ++i) {
        map.inputs[i] = i + 1;
    }
    return map;
}

std::size_t input_position(Field field) {
    for (std::size_t i = 0; i < engine::input_fields.size(); ++i) {
        if (engine::input_fields[i] == field) {
            return i;
        }
    }
    return engine::input_fields.size();
}

class FieldWarningsTest : public testing::Test {
  protected:
    // A row as the batch handles it: every mapped input written, the procedure run, then checked.
    void quote_row(std::size_t line, Field field, std::string_view text) {
        for (const Field input : engine::input_fields) {
            fields.write(input, input == field ? text : "1");
        }
        engine::QuotationProcedure(preset).run(fields);
        warnings.check_row(line, map, preset, fields);
    }

    std::string err;
    Diagnostics diagnostics{[this](std::string_view line) { err += line; }};
    FieldWarnings warnings{diagnostics, "in.csv", false};
    ColumnMap map = every_input_mapped();
    // Modules of 1 m by 0.5 m put the count limits on sizes that are exact decimals.
    engine::PanelPreset preset{1.0, 0.5, 0.1};
    engine::FieldTexts fields;
};

struct CellCase {
    Field field;
    std::string text;
    std::string warnings;  // what goes to standard error for the row, "" for nothing
    std::string label;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << engine::field_name(c.field) << " \"" << c.text << '"';
}

// "Card_Comma": the field's name, then what the case is about.
const auto cell_case_names = test::names_from(
    [](const CellCase& c) { return std::string(engine::field_name(c.field)) + " " + c.label; });

class CellWarnings : public FieldWarningsTest, public testing::WithParamInterface<CellCase> {};

TEST_P(CellWarnings, WarnsAsExpected) {
    const CellCase& c = GetParam();
    quote_row(7, c.field, c.text);
    EXPECT_EQ(err, c.warnings);
}

// The read value is written as the engine writes numbers; the cell is quoted, controls escaped.
INSTANTIATE_TEST_SUITE_P(
    TextAfterTheNumber, CellWarnings,
    testing::Values(
        CellCase{Field::Card, "1,500",
                 "pixtallo-quote: in.csv:7: column 4 (控制卡): '1,500' read as 1\n", "Comma"},
        CellCase{Field::Card, "5.2m",
                 "pixtallo-quote: in.csv:7: column 4 (控制卡): '5.2m' read as 5.2\n", "Unit"},
        CellCase{Field::Card, "abc",
                 "pixtallo-quote: in.csv:7: column 4 (控制卡): 'abc' read as 0\n", "Letters"},
        CellCase{Field::Other, "-",
                 "pixtallo-quote: in.csv:7: column 8 (其它费用): '-' read as 0\n", "MinusAlone"},
        CellCase{Field::Price, "５米",
                 "pixtallo-quote: in.csv:7: column 9 (报价): '５米' read as 5\n",
                 "FullWidthWithUnit"},
        CellCase{Field::ModulePrice, "1\t2",
                 "pixtallo-quote: in.csv:7: column 5 (板单价): '1\\x092' read as 1\n", "Tab"},
        CellCase{Field::PsuPrice, "1e400x",
                 "pixtallo-quote: in.csv:7: column 6 (电源单价): '1e400x' read as 1.#INF\n",
                 "OverflowThenLetter"},
        CellCase{Field::FramePrice, "2.5e1e",
                 "pixtallo-quote: in.csv:7: column 7 (边框单价): '2.5e1e' read as 25\n",
                 "SecondExponentLetter"}),
    cell_case_names);

INSTANTIATE_TEST_SUITE_P(ReadWholeIsQuiet, CellWarnings,
                         testing::Values(CellCase{Field::Card, "", "", "Empty"},
                                         CellCase{Field::Card, "   ", "", "Blanks"},
                                         CellCase{Field::Card, "5.2 ", "", "TrailingBlank"},
                                         CellCase{Field::Card, "\u3000１２\u3000", "",
                                                  "FullWidthInIdeographicBlanks"},
                                         CellCase{Field::Card, "-1e3", "", "NegativeExponent"},
                                         CellCase{Field::Width, "1000", "", "AtAThousand"},
                                         CellCase{Field::Height, "-5200", "", "Negative"}),
                         cell_case_names);

INSTANTIATE_TEST_SUITE_P(
    Millimetres, CellWarnings,
    testing::Values(
        CellCase{Field::Width, "5200",
                 "pixtallo-quote: in.csv:7: column 2 (长): 5200 m is probably millimetres typed as "
                 "metres\n",
                 "Millimetres"},
        CellCase{
            Field::Height, "1000.001",
            "pixtallo-quote: in.csv:7: column 3 (高): 1000.001 m is probably millimetres typed "
            "as metres\n",
            "JustAboveAThousand"},
        // Both warnings, the reading first.
        CellCase{Field::Height, "5200mm",
                 "pixtallo-quote: in.csv:7: column 3 (高): '5200mm' read as 5200\n"
                 "pixtallo-quote: in.csv:7: column 3 (高): 5200 m is probably millimetres typed as "
                 "metres\n",
                 "MillimetresWithUnit"}),
    cell_case_names);

// With modules of 1 m by 0.5 m the counts leave INT32_MIN..INT32_MAX at these sizes; a count out
// of range says so instead of the millimetres.
INSTANTIATE_TEST_SUITE_P(
    CountOutOfRange, CellWarnings,
    testing::Values(
        CellCase{Field::Width, "2147483647.9",
                 "pixtallo-quote: in.csv:7: column 2 (长): 2147483647.9 m is probably millimetres "
                 "typed as metres\n",
                 "JustBelowTheCountLimit"},
        CellCase{Field::Width, "2147483648",
                 "pixtallo-quote: in.csv:7: column 2 (长): 2147483648 m gives more modules across "
                 "than the quote can count; its figures wrap\n",
                 "AtTheCountLimit"},
        CellCase{Field::Width, "-2147483648.9", "", "NegativeJustInsideTheCountLimit"},
        CellCase{Field::Width, "-2147483649",
                 "pixtallo-quote: in.csv:7: column 2 (长): -2147483649 m gives more modules across "
                 "than the quote can count; its figures wrap\n",
                 "NegativeBeyondTheCountLimit"},
        CellCase{Field::Height, "1073741823.9",
                 "pixtallo-quote: in.csv:7: column 3 (高): 1073741823.9 m is probably millimetres "
                 "typed as metres\n",
                 "JustBelowTheCountLimit"},
        CellCase{Field::Height, "1073741824",
                 "pixtallo-quote: in.csv:7: column 3 (高): 1073741824 m gives more modules down "
                 "than the quote can count; its figures wrap\n",
                 "AtTheCountLimit"},
        CellCase{Field::Width, "1e12",
                 "pixtallo-quote: in.csv:7: column 2 (长): 1000000000000 m gives more modules "
                 "across than the quote can count; its figures wrap\n",
                 "FarBeyondTheCountLimit"},
        CellCase{Field::Width, "9.2e18",
                 "pixtallo-quote: in.csv:7: column 2 (长): 9.2e+018 m gives more modules across "
                 "than the quote can count; its figures wrap\n",
                 "LastToWrap"},
        CellCase{Field::Width, "9.3e18",
                 "pixtallo-quote: in.csv:7: column 2 (长): 9.3e+018 m gives more modules across "
                 "than the quote can count; the count falls to 0\n",
                 "CountFallsToZero"},
        CellCase{Field::Height, "-1e400",
                 "pixtallo-quote: in.csv:7: column 3 (高): -1.#INF m gives more modules down than "
                 "the quote can count; the count falls to 0\n",
                 "NegativeInfinity"}),
    cell_case_names);

// The warning follows the engine: around both ends of a real preset's range, it is given exactly
// when the module count the procedure writes is not the whole part of size / module width.
TEST_F(FieldWarningsTest, CountWarningMatchesWhatTheProcedureWrites) {
    preset = {0.32, 0.16, 0.1};
    for (const double end : {2147483648.0, -2147483649.0}) {
        double size = end * 0.32;
        for (int i = 0; i < 4; ++i) {
            size = std::nextafter(size, 0.0);
        }
        int warned = 0;
        for (int step = 0; step < 8; ++step, size = std::nextafter(size, 2.0 * size)) {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", size);
            err.clear();
            quote_row(1, Field::Width, text);
            const double whole = std::trunc(size / 0.32);
            const bool miscounted =
                fields.text(Field::ModulesAcross) != engine::number_to_text(whole);
            const bool warns = err.find("more modules across") != std::string::npos;
            EXPECT_EQ(warns, miscounted)
                << text << " m gives " << fields.text(Field::ModulesAcross);
            warned += warns ? 1 : 0;
        }
        // The steps cross the end of the range.
        EXPECT_GT(warned, 0);
        EXPECT_LT(warned, 8);
    }
}

// 25 bad cells in 控制卡, 21 in 长 and 20 in 报价: 20 lines each, then a count for the first two.
TEST_F(FieldWarningsTest, ShowsTwentyPerColumnThenCountsTheRest) {
    for (std::size_t row = 0; row < 25; ++row) {
        for (const Field input : engine::input_fields) {
            fields.write(input, "1");
        }
        fields.write(Field::Card, "x");
        if (row < 21) {
            fields.write(Field::Width, "5200");
        }
        if (row < 20) {
            fields.write(Field::Price, "1 元");
        }
        warnings.check_row(row + 2, map, preset, fields);
    }
    const std::string shown = err;
    auto lines_with = [&](std::string_view part) {
        std::size_t n = 0;
        for (std::size_t at = shown.find(part); at != std::string::npos;
             at = shown.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(lines_with("(控制卡)"), 20u);
    EXPECT_EQ(lines_with("(长)"), 20u);
    EXPECT_EQ(lines_with("(报价)"), 20u);
    EXPECT_NE(shown.find("in.csv:21: column 4"), std::string::npos);
    EXPECT_EQ(shown.find("in.csv:22: column 4"), std::string::npos);

    err.clear();
    warnings.finish();
    EXPECT_EQ(err,
              "pixtallo-quote: in.csv: column 2 (长): 1 more warning not shown\n"
              "pixtallo-quote: in.csv: column 4 (控制卡): 5 more warnings not shown\n");
    err.clear();
    warnings.finish();
    EXPECT_EQ(err, "");
}

TEST_F(FieldWarningsTest, NamesTheColumnTheMapGives) {
    map = ColumnMap{};
    map.preset = 3;
    map.inputs[input_position(Field::Card)] = 0;
    map.inputs[input_position(Field::Height)] = 11;
    quote_row(4, Field::Card, "1,5");
    quote_row(5, Field::Height, "2000");
    quote_row(6, Field::Width, "abc");  // 长 has no column: not checked
    EXPECT_EQ(err,
              "pixtallo-quote: in.csv:4: column 1 (控制卡): '1,5' read as 1\n"
              "pixtallo-quote: in.csv:5: column 12 (高): 2000 m is probably millimetres typed as "
              "metres\n");
}

// The row's own notes, in Chinese for its 问题 cell: the window's words for what it would ask
// about, then a count out of range; every note, quiet or not, never capped.
TEST_F(FieldWarningsTest, GivesEachRowItsNotesInTheWindowsWords) {
    struct NoteCase {
        Field field;
        std::string text;
        std::vector<std::string> notes;
    };
    const NoteCase cases[] = {
        {Field::Price, "1,850", {"报价 '1,850' 读作 1"}},
        {Field::Width, "5200", {"长 5200 米，是否误填了毫米？"}},
        {Field::Height, "5200mm", {"高 '5200mm' 读作 5200", "高 5200 米，是否误填了毫米？"}},
        {Field::Width, "0.2", {"长 0.2 米不足一块单元板"}},
        {Field::Price, "", {"报价为空，总价为 0"}},
        {Field::ModulePrice, "\u3000", {"单元板单价为空，成本未计单元板"}},
        {Field::Width,
         "1e12",
         {"长 1000000000000 米，是否误填了毫米？",
          "长 1000000000000 米：横向单元板数超出可计范围，数字回绕"}},
        {Field::Height,
         "-1e400",
         {"高 -1.#INF 米不足一块单元板", "高 -1.#INF 米：纵向单元板数超出可计范围，块数记为 0"}},
        {Field::Card, "1500", {}},
    };
    FieldWarnings quiet(diagnostics, "in.csv", true);
    for (const NoteCase& c : cases) {
        for (int row = 0; row < 25; ++row) {  // past the 20 lines standard error shows
            for (const Field input : engine::input_fields) {
                fields.write(input, input == c.field ? c.text : "1");
            }
            engine::QuotationProcedure(preset).run(fields);
            EXPECT_EQ(warnings.check_row(2, map, preset, fields), c.notes) << c.text;
            EXPECT_EQ(quiet.check_row(2, map, preset, fields), c.notes) << c.text;
        }
    }
}

// A file that leaves a field out means to: no note on every row for 报价 or 板单价 it never had.
TEST_F(FieldWarningsTest, AFieldWithoutAColumnHasNoNote) {
    map = ColumnMap{};
    map.inputs[input_position(Field::Width)] = 1;
    map.inputs[input_position(Field::Height)] = 2;
    for (const Field input : engine::input_fields) {
        fields.write(input, "");
    }
    fields.write(Field::Width, "1");
    fields.write(Field::Height, "1");
    fields.write(Field::Card, "abc");
    engine::QuotationProcedure(preset).run(fields);
    EXPECT_EQ(warnings.check_row(2, map, preset, fields), std::vector<std::string>{});
    EXPECT_EQ(err, "");
}

TEST_F(FieldWarningsTest, QuietWritesNothing) {
    FieldWarnings quiet(diagnostics, "in.csv", true);
    for (std::size_t row = 0; row < 30; ++row) {
        for (const Field input : engine::input_fields) {
            fields.write(input, "1e12 x");
        }
        quiet.check_row(row + 2, map, preset, fields);
    }
    quiet.finish();
    EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace pixtallo::app::quote::batch
