// How a form's cells make its grid: where it stands, its columns and its whole rows.

#include "ui/toolkit/form_grid.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/test_names.hpp"

namespace pixtallo::ui {
namespace {

struct GridCase {
    const char* name;
    std::string fields;  // a letter a field: "-" a labelled field, else a cell of that heading
    std::optional<std::size_t> first;
    std::string columns;
    std::size_t rows;
};

class FormGridOf : public testing::TestWithParam<GridCase> {};

TEST_P(FormGridOf, FindsItsPlaceColumnsAndWholeRows) {
    const GridCase& c = GetParam();
    std::vector<FormField> fields;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
        const std::string_view heading = std::string_view(c.fields).substr(i, 1);
        fields.push_back({.label = "x", .text = "", .cell = {}});
        if (heading != "-") {
            fields.back().cell = FormCell{heading, 3};
        }
    }
    const std::optional<FormGrid> grid = form_grid(fields);
    ASSERT_EQ(grid.has_value(), c.first.has_value());
    if (!grid) {
        return;
    }
    EXPECT_EQ(grid->first, *c.first);
    std::string columns;
    for (const FormCell& column : grid->columns) {
        columns += column.heading;
    }
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(grid->rows, c.rows);
    EXPECT_FALSE(grid->holds(*c.first - 1));
    EXPECT_TRUE(grid->holds(*c.first));
    EXPECT_FALSE(grid->holds(*c.first + c.columns.size() * c.rows));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FormGridOf,
    testing::Values(GridCase{"NoCells", "---", std::nullopt, "", 0},
                    GridCase{"AfterLabelledFields", "--abcabcabc", 2, "abc", 3},
                    GridCase{"BetweenLabelledFields", "-abab--", 1, "ab", 2},
                    GridCase{"ARowCutShortIsLeftOut", "-abcabcab", 1, "abc", 2},
                    GridCase{"OneColumn", "-aaaa", 1, "a", 4}),
    test::names_from(&GridCase::name));

}  // namespace
}  // namespace pixtallo::ui
