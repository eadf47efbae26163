#include "engine/fields.hpp"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "engine/convert.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine {
namespace {

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// FieldTexts keeps the number beside the text; the number must be what the text reads as, even
// where the text does not read back as the value written.
struct WrittenNumber {
    std::string label;
    double value;
};

class FieldTextsNumber : public testing::TestWithParam<WrittenNumber> {};

TEST_P(FieldTextsNumber, ReadsAsItsText) {
    FieldTexts fields;
    fields.write_number(Field::ScreenArea, GetParam().value);
    EXPECT_EQ(fields.text(Field::ScreenArea), number_to_text(GetParam().value));
    EXPECT_EQ(bits(fields.read_number(Field::ScreenArea)),
              bits(text_to_number(fields.text(Field::ScreenArea))))
        << fields.text(Field::ScreenArea);
}

INSTANTIATE_TEST_SUITE_P(
    WrittenNumbers, FieldTextsNumber,
    testing::Values(WrittenNumber{"ShortDecimal", 11.232000000000001},
                    WrittenNumber{"RoundedToThirteenDigits", 1.0 / 3.0},
                    WrittenNumber{"ShownShorterThanItIs", 0.1 + 0.2},
                    WrittenNumber{"CarriedIntoTheExponentForm", 9999999999999.5},
                    WrittenNumber{"Whole", 208.0}, WrittenNumber{"NegativeZeroShownAs0", -0.0},
                    WrittenNumber{"SubnormalShownAsAPowerOfTen", 0x0.001d74124e3d2p-1022},
                    WrittenNumber{"Tiny", 0x1p-40}, WrittenNumber{"Huge", 1e300},
                    WrittenNumber{"Infinity", std::numeric_limits<double>::infinity()},
                    WrittenNumber{"DefaultNaN", -std::numeric_limits<double>::quiet_NaN()}),
    test::names_from([](const WrittenNumber& c) { return c.label; }));

// Each way of writing replaces the number along with the text, so no number outlives its text.
TEST(FieldTexts, TheLastWriteDecidesTheNumber) {
    FieldTexts fields;
    fields.write_number(Field::Cost, 0.1 + 0.2);
    fields.write(Field::Cost, "1,850");
    EXPECT_EQ(fields.read_number(Field::Cost), 1.0);
    fields.write_count(Field::Cost, -7);
    EXPECT_EQ(fields.text(Field::Cost), "-7");
    EXPECT_EQ(fields.read_number(Field::Cost), -7.0);
    fields.write_number(Field::Cost, 2.5);
    EXPECT_EQ(fields.read_number(Field::Cost), 2.5);
    fields.write(Field::Cost, "");
    EXPECT_EQ(bits(fields.read_number(Field::Cost)), bits(0.0));
    EXPECT_EQ(bits(FieldTexts().read_number(Field::Cost)), bits(0.0));
}

}  // namespace
}  // namespace pixtallo::engine
