// What the window and the command line name before a quote is handed over.

#include "engine/quote/hand_over_checks.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/presets.hpp"
#include "engine/quotation.hpp"
#include "tests/engine/worked_example.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine::quote {
namespace {

struct HandOverCase {
    const char* label;
    test::Texts changed;  // over the worked example's inputs
    std::vector<std::string> problems;
    Field first = Field::Width;  // the field the first problem names
};

const HandOverCase hand_over_cases[] = {
    {"clean_worked_example", {}, {}},
    {"grouped_thousands", {{Field::Card, "1,500"}}, {"控制卡 '1,500' 读作 1"}, Field::Card},
    {"full_width_point", {{Field::Width, "5。2"}}, {"长 '5。2' 读作 5"}, Field::Width},
    {"full_width_digits_are_read_whole", {{Field::Card, "１５００"}}, {}},
    {"trailing_blanks_are_read_whole", {{Field::Price, "2800  "}}, {}},
    {"empty_price", {{Field::Price, ""}}, {"报价为空，总价为 0"}, Field::Price},
    {"zero_price", {{Field::Price, "0"}}, {"报价为空，总价为 0"}, Field::Price},
    {"misread_price_is_named_once", {{Field::Price, "abc"}}, {"报价 'abc' 读作 0"}, Field::Price},
    {"millimetres", {{Field::Width, "5200"}}, {"长 5200 米，是否误填了毫米？"}, Field::Width},
    {"height_just_above_a_kilometre",
     {{Field::Height, "1000.5"}},
     {"高 1000.5 米，是否误填了毫米？"},
     Field::Height},
    {"a_kilometre_is_still_metres", {{Field::Height, "1000"}}, {}},
    {"millimetres_with_a_unit",
     {{Field::Height, "2100mm"}},
     {"高 '2100mm' 读作 2100", "高 2100 米，是否误填了毫米？"},
     Field::Height},
    {"no_module_price",
     {{Field::ModulePrice, " "}},
     {"单元板单价为空，成本未计单元板"},
     Field::ModulePrice},
    {"ideographic_blank_module_price",
     {{Field::ModulePrice, "\u3000"}},
     {"单元板单价为空，成本未计单元板"},
     Field::ModulePrice},
    {"no_module_price_without_modules_is_no_problem",
     {{Field::ModulePrice, ""}, {Field::Width, "0.1"}},
     {"长 0.1 米不足一块单元板"}},
    {"too_narrow_for_a_module", {{Field::Width, "0.2"}}, {"长 0.2 米不足一块单元板"}},
    {"too_low_for_a_module", {{Field::Height, "0.1"}}, {"高 0.1 米不足一块单元板"}, Field::Height},
    {"exactly_one_module_across", {{Field::Width, "0.32"}}, {}},
    {"empty_height_gives_no_module",
     {{Field::Height, ""}},
     {"高 0 米不足一块单元板"},
     Field::Height},
    {"negative_width_gives_no_module", {{Field::Width, "-5"}}, {"长 -5 米不足一块单元板"}},
    {"all_in_field_order",
     {{Field::Price, ""}, {Field::Card, "1,500"}, {Field::Width, "5。2"}, {Field::ModulePrice, ""}},
     {"长 '5。2' 读作 5", "控制卡 '1,500' 读作 1", "单元板单价为空，成本未计单元板",
      "报价为空，总价为 0"},
     Field::Width},
};

class HandOverChecks : public testing::TestWithParam<HandOverCase> {};

TEST_P(HandOverChecks, NameWhatToLookAtAgain) {
    const HandOverCase& c = GetParam();
    FieldTexts fields;
    for (const auto& [field, text] : test::worked_example_inputs) {
        fields.write(field, text);
    }
    for (const auto& [field, text] : c.changed) {
        fields.write(field, text);
    }
    QuotationProcedure(find_preset("P10-4090")->preset).run(fields);
    const std::vector<HandOverProblem> problems = hand_over_problems(fields);
    std::vector<std::string> words;
    for (const HandOverProblem& problem : problems) {
        words.push_back(problem_in_chinese(problem));
    }
    EXPECT_EQ(words, c.problems);
    if (!problems.empty()) {
        EXPECT_EQ(problems.front().field, c.first);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, HandOverChecks, testing::ValuesIn(hand_over_cases),
                         pixtallo::test::names_from(&HandOverCase::label));

}  // namespace
}  // namespace pixtallo::engine::quote
