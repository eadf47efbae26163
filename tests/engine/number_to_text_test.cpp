/*
 * Checks that number_to_text writes a double with at most thirteen significant digits: in fixed
 * form while the value fits, otherwise in an exponent form with a signed three-digit exponent. It
 * also checks that an int32 is written as a plain decimal. RealCase rows feed the one RealForm
 * check through four instantiations grouped by behaviour. A separate test makes a NaN by
 * arithmetic rather than from bits, and IntegerForm reaches both ends of the int32 range.
 */
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "engine/convert.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine {
namespace {

struct RealCase {
    double value;
    std::string text;
    std::string label = {};  // empty: named after the text
};

// gtest prints a failing parameter through this. hexfloat shows the double's exact binary value,
// so a row like 0.1 + 0.2 reveals what was really passed instead of a rounded decimal that may
// look like the expected text.
void PrintTo(const RealCase& c, std::ostream* os) {
    *os << std::hexfloat << c.value;
}

// "as_0_3" for the text "0.3": a name of digits alone would read as a case's number.
const auto real_case_names =
    test::names_from([](const RealCase& c) { return c.label.empty() ? "as " + c.text : c.label; });

class RealForm : public testing::TestWithParam<RealCase> {};

TEST_P(RealForm, ShowsThirteenSignificantDigits) {
    EXPECT_EQ(number_to_text(GetParam().value), GetParam().text);
}

// The binary error of sums such as 0.1 + 0.2 vanishes at thirteen digits, and trailing zeros go
// along with the point (100.0 gives "100"). 12345.678901234567 keeps exactly the thirteen digits
// 1234567890123.
INSTANTIATE_TEST_SUITE_P(
    FixedForm, RealForm,
    testing::Values(
        RealCase{0.1 + 0.2, "0.3"}, RealCase{16 * 0.32 + 0.08, "5.2"}, RealCase{0.1 + 0.7, "0.8"},
        RealCase{1.0 / 3.0, "0.3333333333333"}, RealCase{2.0 / 3.0, "0.6666666666667"},
        RealCase{2.5, "2.5"}, RealCase{-1234.5, "-1234.5"}, RealCase{100.0, "100"},
        RealCase{24.375, "24.375"}, RealCase{11.232000000000001, "11.232"},
        RealCase{31449.600000000002, "31449.6"}, RealCase{12345.678901234567, "12345.67890123"},
        RealCase{123456789012.345, "123456789012.3"}, RealCase{1000000000000.0, "1000000000000"},
        RealCase{9999999999999.0, "9999999999999"}, RealCase{0.0001, "0.0001"},
        RealCase{0.00015, "0.00015"}, RealCase{0.000123456789012345, "0.0001234567890123"},
        RealCase{-0.000123456789012345, "-0.0001234567890123"}),
    real_case_names);

// 0x1p53 is 9007199254740992, whose fourteenth digit 9 rounds 9.007199254740 up to 9.007199254741.
// 1e13 and 0.00001 sit just outside the fixed range, one on each side.
INSTANTIATE_TEST_SUITE_P(
    ExponentFormHasThreeExponentDigits, RealForm,
    testing::Values(RealCase{1e13, "1e+013"}, RealCase{12345678901234.0, "1.234567890123e+013"},
                    RealCase{1234567890123456.0, "1.234567890123e+015"}, RealCase{1e16, "1e+016"},
                    RealCase{0x1p53, "9.007199254741e+015"}, RealCase{0.00001, "1e-005"},
                    RealCase{-0.00001, "-1e-005"}, RealCase{1e-300, "1e-300"},
                    RealCase{1e100, "1e+100"}, RealCase{0x1p-1074, "4.940656458412e-324"},
                    RealCase{-0x1p-1074, "-4.940656458412e-324"},
                    RealCase{0x1.fffffffffffffp+1023, "1.797693134862e+308"},
                    RealCase{-0x1.fffffffffffffp+1023, "-1.797693134862e+308"},
                    RealCase{-1.2345678901234e-200, "-1.234567890123e-200"}),
    real_case_names);

// The 14th digit of the 17-digit rounding decides, a half going away from zero, and a carry may
// ripple into a new leading digit and move the text into the exponent form.
INSTANTIATE_TEST_SUITE_P(
    RoundsHalfAwayFromZeroAtDigit14, RealForm,
    testing::Values(RealCase{1234567890122.5, "1234567890123"},
                    RealCase{-1234567890122.5, "-1234567890123"},
                    RealCase{1.0000000000045, "1.000000000005"},  // exact 1.00000000000449995...
                    RealCase{1.2345678901235, "1.234567890124"},
                    RealCase{9.9999999999999, "10", "TenFrom14Nines"},
                    RealCase{9.999999999999, "9.999999999999"},
                    RealCase{9.99999999999995, "10", "TenFrom15NinesAndA5"},
                    RealCase{9999999999999.5, "1e+013"}, RealCase{0.000099999999999995, "0.0001"},
                    RealCase{0.0000999999999999949, "9.999999999999e-005"},
                    RealCase{0.9999999999999999, "1"}),
    real_case_names);

// Zero of either sign prints "0" with no sign. The NaNs are built with bit_cast from fixed
// patterns because arithmetic cannot choose a NaN's exact bits, and each label names what its
// pattern is meant as.
INSTANTIATE_TEST_SUITE_P(
    SpecialValues, RealForm,
    testing::Values(
        RealCase{0.0, "0", "Zero"}, RealCase{-0.0, "0", "NegativeZero"},
        RealCase{std::numeric_limits<double>::infinity(), "1.#INF", "Infinity"},
        RealCase{-std::numeric_limits<double>::infinity(), "-1.#INF", "NegativeInfinity"},
        RealCase{std::bit_cast<double>(std::uint64_t{0xFFF8000000000000}), "-1.#IND", "Indefinite"},
        RealCase{std::bit_cast<double>(std::uint64_t{0x7FF8000000000000}), "1.#QNAN", "QuietNaN"},
        RealCase{std::bit_cast<double>(std::uint64_t{0xFFF8000000000001}), "-1.#QNAN",
                 "NegativeQuietNaN"},
        RealCase{std::bit_cast<double>(std::uint64_t{0x7FF0000000000001}), "1.#QNAN",
                 "SignallingNaN"}),
    real_case_names);

TEST(RealForm, InfinityMinusInfinityShowsAsIndefinite) {
    // volatile keeps the compiler from folding inf - inf, so the NaN comes from the run-time
    // operation and must print as the Indefinite row does.
    volatile double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(number_to_text(inf - inf), "-1.#IND");
}

struct IntegerCase {
    std::int32_t value;
    std::string text;
    std::string label;
};

class IntegerForm : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerForm, IsPlainDecimal) {
    EXPECT_EQ(number_to_text(GetParam().value), GetParam().text);
}

// The least value is written -2147483647 - 1 so the expression stays int; -2147483648 would negate
// a literal too large for int and so have a wider type.
INSTANTIATE_TEST_SUITE_P(Values, IntegerForm,
                         testing::Values(IntegerCase{16, "16", "Positive"},
                                         IntegerCase{-16, "-16", "Negative"},
                                         IntegerCase{0, "0", "Zero"},
                                         IntegerCase{-2147483647 - 1, "-2147483648", "Least"},
                                         IntegerCase{2147483647, "2147483647", "Greatest"}),
                         test::names_from(&IntegerCase::label));

}  // namespace
}  // namespace pixtallo::engine
