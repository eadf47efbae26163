// Hostile input fed to the real pixtallo-quote: each gets a clear message and the right exit
// status. Memory and time under such input are measured by bench/hostile_input.sh.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "run_program.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::app::quote {
namespace {

using test::ProgramResult;
using test::run_program;

const std::string good_row = "P10-4090,5.2,2.1\n";

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

struct HostileCase {
    std::string name;
    // Made when the test runs, not when the tests are listed: some inputs are 100 MB.
    std::string (*input)();
    int exit_code;
    std::string error;  // the whole of standard error
    bool good_row_quoted;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileBatch : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileBatch, GetsAClearMessageAndTheRightStatus) {
    // Through a file, as a user would hand it over.
    const std::string path = testing::TempDir() + "/hostile-" + GetParam().name + ".csv";
    std::ofstream(path, std::ios::binary) << GetParam().input();
    const ProgramResult result = run_program(PIXTALLO_QUOTE_PROGRAM, {"--batch", path}, "");
    std::filesystem::remove(path);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_code, GetParam().exit_code);
    EXPECT_EQ(result.err, GetParam().error.empty()
                              ? std::string()
                              : "pixtallo-quote: " + path + ":" + GetParam().error + "\n");
    EXPECT_EQ(result.out.find("\r\nP10-4090,5.2,2.1,16,") != std::string::npos,
              GetParam().good_row_quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileBatch,
    testing::Values(
        HostileCase{"HundredMegabyteLine",
                    [] {
                        return "preset,width,height\nP10-4090," + std::string(100 << 20, '9') +
                               ",1\n" + good_row;
                    },
                    1, "2: row is longer than 1 MiB", true},
        HostileCase{"MillionColumnHeader",
                    [] { return "preset" + repeated(",c", 1'000'000) + "\n" + good_row; }, 1,
                    "1: header: row is longer than 1 MiB", false},
        HostileCase{"MillionCellRow",
                    [] {
                        return "preset,width,height\nP10-4090" + std::string(999'999, ',') + "\n" +
                               good_row;
                    },
                    1, "2: row has 1000000 cells, the header has 3", true},
        HostileCase{"NulBytes",
                    [] {
                        return "preset,width,height\n" +
                               std::string(
                                   "P10-4090,5\0"
                                   "2,1\n",
                                   15) +
                               good_row;
                    },
                    1, "2: row contains a NUL byte", true},
        HostileCase{"InvalidUtf8",
                    [] { return "preset,width,height\nP10-4090,\xFF\xFE,1\n" + good_row; }, 1,
                    "2: row is neither UTF-8 nor GB18030 (GBK)", true},
        HostileCase{"HeaderOnly", [] { return std::string("preset,width,height\n"); }, 0, "",
                    false},
        HostileCase{"Empty", [] { return std::string(); }, 1, " empty input, no header row",
                    false}),
    test::names_from(&HostileCase::name));

TEST(HostileBatch, ThousandsOfBadHeaderColumnsGiveAFewLines) {
    std::string header = "preset,高";
    for (int i = 0; i < 5000; ++i) {
        header += ",长";
    }
    const ProgramResult result = run_program(PIXTALLO_QUOTE_PROGRAM, {"--batch"}, header + "\n");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 21);
    EXPECT_NE(result.err.find("and 4979 more problems with the header"), std::string::npos);
}

TEST(HostileBatch, ThousandsOfPassedThroughColumnsAreNamedInAFewLines) {
    std::string header = "preset,width,height";
    std::string row = "P10-4090,5.2,2.1";
    for (int i = 0; i < 5000; ++i) {
        header += ",note" + std::to_string(i);
        row += ",x";
    }
    const ProgramResult result =
        run_program(PIXTALLO_QUOTE_PROGRAM, {"--batch"}, header + "\n" + row + "\n");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 21);
    EXPECT_NE(result.err.find("and 4980 more columns passed through"), std::string::npos);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2);
}

}  // namespace
}  // namespace pixtallo::app::quote
