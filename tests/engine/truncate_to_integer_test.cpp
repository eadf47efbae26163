/*
 * Checks that truncate_to_integer drops the fraction toward zero. A value within 1e-12 of the next
 * whole number away from zero counts as that number. Results wrap modulo 2^32 into an int32.
 * Magnitudes from 2^63 up, infinities and NaN give 0.
 */
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "engine/convert.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine {
namespace {

struct TruncateCase {
    double value;
    std::int32_t integer;
};

// The hexfloat form prints the exact bits, which matters for cases a single ulp away from an
// integer.
void PrintTo(const TruncateCase& c, std::ostream* os) {
    *os << std::hexfloat << c.value;
}

// "5.5 to 5": the value in its shortest exact form, then the integer it gives.
const auto truncate_case_names = test::names_from([](const TruncateCase& c) {
    char value[32];
    // to_chars with no format gives the shortest text that reads back to the same double. Any
    // double's shortest form fits in 32 chars.
    const auto end = std::to_chars(value, value + sizeof value, c.value).ptr;
    return std::string(value, end) + " to " + std::to_string(c.integer);
});

class TruncateToInteger : public testing::TestWithParam<TruncateCase> {};

TEST_P(TruncateToInteger, DropsTheFraction) {
    EXPECT_EQ(truncate_to_integer(GetParam().value), GetParam().integer);
}

INSTANTIATE_TEST_SUITE_P(TowardZero, TruncateToInteger,
                         testing::Values(TruncateCase{5.5, 5}, TruncateCase{-5.5, -5},
                                         TruncateCase{16.25, 16}, TruncateCase{5.43 / 0.32, 16},
                                         TruncateCase{-0.0, 0}, TruncateCase{0.4, 0},
                                         TruncateCase{-16.25, -16}),
                         truncate_case_names);

// The bound is strict: 2.999999999999 is exactly 1e-12 below 3 and truncates to 2. 4097 - 2^-40 is
// about 9.1e-13 below and gives 4097. Near 8193 the spacing of doubles is 2^-39, about 1.8e-12, so
// the closest double below 8193 is already outside the bound and gives 8192.
INSTANTIATE_TEST_SUITE_P(
    NearIntegerCountsAsTheNextWholeNumber, TruncateToInteger,
    testing::Values(TruncateCase{1.2 / 0.4, 3}, TruncateCase{15.999999999999998, 16},
                    TruncateCase{2.9999999999995, 3}, TruncateCase{-2.9999999999995, -3},
                    TruncateCase{0.9999999999995, 1}, TruncateCase{-0.9999999999995, -1},
                    TruncateCase{2.999999999999, 2},        // exactly at the bound: no
                    TruncateCase{4097.0 - 0x1p-40, 4097},   // still within 1e-12
                    TruncateCase{8193.0 - 0x1p-39, 8192}),  // a step is wider than 1e-12
    truncate_case_names);

// The value wraps as an integer mod 2^32. 3000000000 - 4294967296 = -1294967296, and 2^63 - 1024
// leaves 2^32 - 1024, which reads as -1024.
INSTANTIATE_TEST_SUITE_P(WrapsInto32Bits, TruncateToInteger,
                         testing::Values(TruncateCase{2147483647.5, 2147483647},
                                         TruncateCase{2147483648.0, -2147483647 - 1},
                                         TruncateCase{-2147483648.5, -2147483647 - 1},
                                         TruncateCase{-2147483649.0, 2147483647},
                                         TruncateCase{3000000000.0, -1294967296},
                                         TruncateCase{4294967296.0, 0},
                                         TruncateCase{4294967297.5, 1},
                                         TruncateCase{0x1p63 - 1024.0, -1024},
                                         TruncateCase{0x1p52 + 5.0, 5}),
                         truncate_case_names);

// 9.3e18 is just above 2^63, about 9.22e18, so it falls outside the range that wraps.
INSTANTIATE_TEST_SUITE_P(OutOfRangeGivesZero, TruncateToInteger,
                         testing::Values(TruncateCase{9.3e18, 0}, TruncateCase{0x1p63, 0},
                                         TruncateCase{-0x1p63, 0}, TruncateCase{1e300, 0},
                                         TruncateCase{std::numeric_limits<double>::infinity(), 0},
                                         TruncateCase{-std::numeric_limits<double>::infinity(), 0},
                                         TruncateCase{std::numeric_limits<double>::quiet_NaN(), 0}),
                         truncate_case_names);

}  // namespace
}  // namespace pixtallo::engine
