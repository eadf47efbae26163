// The question before a sheet whose tax rate looks like a fraction typed for a percentage.

#include "engine/quote/tax_rate_question.hpp"

#include <gtest/gtest.h>

#include "tests/test_names.hpp"

namespace pixtallo::engine::quote {
namespace {

struct QuestionCase {
    const char* name;
    const char* typed;
    const char* question;  // nullptr: none asked
};

class TaxRateQuestion : public testing::TestWithParam<QuestionCase> {};

TEST_P(TaxRateQuestion, AsksOnlyAboutRatesBetweenZeroAndOnePercent) {
    const QuestionCase& c = GetParam();
    const auto question = tax_rate_question(c.typed);
    if (c.question == nullptr) {
        EXPECT_FALSE(question) << *question;
    } else {
        EXPECT_EQ(question.value_or("(none)"), c.question);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaxRateQuestion,
    testing::Values(QuestionCase{"fraction", "0.13", "税率 0.13% 是否应为 13%？"},
                    QuestionCase{"one_decimal", "0.5", "税率 0.5% 是否应为 50%？"},
                    QuestionCase{"three_decimals", "0.135", "税率 0.135% 是否应为 13.5%？"},
                    QuestionCase{"tiny", "0.0001", "税率 0.0001% 是否应为 0.01%？"},
                    QuestionCase{"trailing_zero", "0.130", "税率 0.13% 是否应为 13%？"},
                    QuestionCase{"with_percent_sign", "0.06％", "税率 0.06% 是否应为 6%？"},
                    QuestionCase{"one_percent", "1", nullptr},
                    QuestionCase{"one_point_five", "1.5", nullptr},
                    QuestionCase{"thirteen", "13%", nullptr}, QuestionCase{"zero", "0.00", nullptr},
                    QuestionCase{"blank", " ", nullptr},
                    QuestionCase{"not_a_number", "abc", nullptr}),
    test::names_from(&QuestionCase::name));

}  // namespace
}  // namespace pixtallo::engine::quote
