// The real program opens the file it is given by name, whatever characters the name holds, and
// names it on standard error in UTF-8. On Windows a name that went through the ANSI code page
// would open nothing, or another file.

#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

#include "quote_program.hpp"

namespace pixtallo::app::quote {
namespace {

namespace fs = std::filesystem;
using test::ProgramResult;
using test::run;

// UTF-8 text as a path, converted as UTF-8 on every system.
fs::path utf8_path(std::string_view name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

// A passed-through column and a misread cell, so that standard error names the file too.
constexpr std::string_view requests =
    "客户,preset,width,height,price\r\n"
    "甲公司,P10-4090,5.2m,2.1,2800\r\n";

// Each test in a scratch folder of its own, the current folder while it runs, so that names are
// given as a user types them.
class FileNames : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("pixtallo-quote-names-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    static void write_file(std::string_view name, std::string_view bytes) {
        const fs::path path = utf8_path(name);
        if (path.has_parent_path()) {
            fs::create_directories(path.parent_path());
        }
        std::ofstream(path, std::ios::binary) << bytes;
        ASSERT_TRUE(fs::exists(path)) << name;
    }

    // A good batch under the name a narrow Windows call makes of `name`'s UTF-8 bytes, read in
    // the ANSI code page, so that opening it in place of `name` shows.
    static void write_ansi_misreading(std::string_view name) {
#ifdef _WIN32
        const int size = static_cast<int>(name.size());
        std::wstring misread(
            static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0)),
            L'\0');
        MultiByteToWideChar(CP_ACP, 0, name.data(), size, misread.data(),
                            static_cast<int>(misread.size()));
        if (fs::path(misread) != utf8_path(name)) {
            std::ofstream(fs::path(misread), std::ios::binary) << requests;
        }
#else
        static_cast<void>(name);  // a POSIX name is its bytes
#endif
    }

  private:
    fs::path folder_;
    fs::path previous_;
};

struct NamedFile {
    const char* label;
    const char* name;
};

void PrintTo(const NamedFile& file, std::ostream* os) {
    *os << file.label;
}

class BatchFromNamedFile : public FileNames, public ::testing::WithParamInterface<NamedFile> {};

TEST_P(BatchFromNamedFile, QuotesAndWarnsAsForTheSameBytesOnStandardInput) {
    const std::string name = GetParam().name;
    write_file(name, requests);
    const ProgramResult from_input = run({"--batch", "-"}, requests);
    ASSERT_EQ(from_input.exit_code, 0) << from_input.err;

    const ProgramResult from_file = run({"--batch", name});
    EXPECT_EQ(from_file.exit_code, 0) << from_file.err;
    EXPECT_EQ(from_file.out, from_input.out);
    std::string expected_err = from_input.err;
    for (std::size_t at; (at = expected_err.find("<stdin>")) != std::string::npos;) {
        expected_err.replace(at, 7, name);
    }
    EXPECT_EQ(from_file.err, expected_err);
}

const NamedFile named_files[] = {
    {"Chinese", "报价.csv"},
    {"InAChineseFolder", "客户资料/requests.csv"},
    {"LatinAccent", "é.csv"},
};

INSTANTIATE_TEST_SUITE_P(Names, BatchFromNamedFile, ::testing::ValuesIn(named_files),
                         [](const auto& test_case) { return std::string(test_case.param.label); });

TEST_F(FileNames, AMissingFileIsNamedInUtf8AndNoOtherIsRead) {
    write_ansi_misreading("缺少.csv");
    const ProgramResult result = run({"--batch", "缺少.csv"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("pixtallo-quote: 缺少.csv: No such file or directory"))
        << result.err;
}

// A profile copied from the Windows window's settings file, under a Chinese name.
TEST_F(FileNames, AProfileFileIsReadByItsChineseName) {
    write_file("客户资料/我的设置.ini",
               "\xEF\xBB\xBF[Pixtallo]\r\nprofile/company=深圳甲乙光电有限公司\r\n"
               "profile/bank=招商银行\r\n");
    const ProgramResult result =
        run({"--preset", "P10-4090", "--width", "5.2", "--height", "2.1", "--module-price", "95",
             "--price", "2800", "--format", "html", "--profile", "客户资料/我的设置.ini"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("深圳甲乙光电有限公司"), std::string::npos);
    EXPECT_NE(result.out.find("招商银行"), std::string::npos);

    write_ansi_misreading("缺少.ini");
    const ProgramResult missing =
        run({"--preset", "P10-4090", "--format", "html", "--profile", "缺少.ini", "--quiet"});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "pixtallo-quote: no profile file 缺少.ini\n");
}

// A profile file is read whole only up to 1 MiB: a larger one is another file named by mistake.
TEST_F(FileNames, AProfileFileOverOneMebibyteIsNamedWithTheLimit) {
    const std::string profile = "[Pixtallo]\r\nprofile/company=深圳甲乙光电有限公司\r\nnotes=";
    const std::size_t mebibyte = 1 << 20;
    const struct {
        std::size_t size;
        int exit_code;
        std::string err;
    } cases[] = {
        {mebibyte, 0, ""},
        {mebibyte + 1, 1,
         "pixtallo-quote: cannot read the profile 客户资料/大文件.ini: larger than the limit of "
         "1048576 bytes\n"},
    };
    for (const auto& c : cases) {
        write_file("客户资料/大文件.ini", profile + std::string(c.size - profile.size(), 'x'));
        const ProgramResult result =
            run({"--preset", "P10-4090", "--width", "5.2", "--height", "2.1", "--module-price",
                 "95", "--price", "2800", "--format", "html", "--profile", "客户资料/大文件.ini"});
        EXPECT_EQ(result.exit_code, c.exit_code) << c.size;
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out.find("深圳甲乙光电有限公司") != std::string::npos, c.exit_code == 0);
    }
}

}  // namespace
}  // namespace pixtallo::app::quote
