// The real program writing on a Windows console that reads bytes in code page 936, as on a
// Chinese Windows: what it prints, on standard output and standard error, shows as the same
// characters.

#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "run_program_win32.hpp"
#include "text/wide.hpp"

namespace pixtallo::app::quote {
namespace {

class ChineseConsole : public ::testing::Test {
  protected:
    // A console of this process's own, until it ends (freeing it under Wine closes this
    // process's output too). Under Wine a program started without a terminal has one that cannot
    // be written to, and on Windows the user's own console is left alone. This process's output
    // keeps the handles the C runtime took at start-up.
    static void SetUpTestSuite() {
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
        SetStdHandle(STD_OUTPUT_HANDLE, output);
        SetStdHandle(STD_ERROR_HANDLE, error);
        ASSERT_TRUE(SetConsoleOutputCP(936));
    }

    void SetUp() override {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        screen_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                            CONSOLE_TEXTMODE_BUFFER, nullptr);
        ASSERT_NE(screen_, INVALID_HANDLE_VALUE);
    }
    void TearDown() override { CloseHandle(screen_); }

    // The program's exit code; `lines` gets the screen's rows that are not blank, without the
    // blanks after their last character.
    int run(const std::vector<std::string>& args) {
        const int code = test::run_program_on(PIXTALLO_QUOTE_PROGRAM, args, screen_);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(screen_, &info);
        std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
        for (SHORT y = 0; y < info.dwSize.Y; ++y) {
            DWORD read = 0;
            ReadConsoleOutputCharacterW(screen_, row.data(), static_cast<DWORD>(row.size()),
                                        COORD{0, y}, &read);
            const std::size_t end = row.find_last_not_of(L' ', read == 0 ? 0 : read - 1);
            if (read > 0 && end != std::wstring::npos) {
                lines.push_back(text::from_wide(std::wstring_view(row).substr(0, end + 1)));
            }
        }
        return code;
    }

    bool shows(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;

  private:
    HANDLE screen_ = INVALID_HANDLE_VALUE;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST_F(ChineseConsole, StandardOutputShowsTheQuotesCharacters) {
    EXPECT_EQ(run({"--preset", "按钮1", "--width", "5.2", "--height", "2.1"}), 0);
    EXPECT_TRUE(shows("P10 4090边框 (P10-4090, 按钮1)")) << joined(lines);
}

TEST_F(ChineseConsole, StandardErrorNamesTheMissingFileLegibly) {
    EXPECT_EQ(run({"--batch", "缺少.csv"}), 1);
    EXPECT_TRUE(shows("pixtallo-quote: 缺少.csv: No such file or directory")) << joined(lines);
}

}  // namespace
}  // namespace pixtallo::app::quote
