// --format pdf and png through the command line's logic, with a browser in memory.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "app/quote/cli/cli.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "launch/fake/fake_process_services.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::app::quote::cli {
namespace {

const std::vector<std::string_view> worked_example = {
    "--preset",      "P10-4090", "--width",     "5.2", "--height",       "2.1",
    "--card",        "1500",     "--psu-price", "75",  "--module-price", "95",
    "--frame-price", "30",       "--other",     "500", "--price",        "2800"};

class PrintedSheet : public testing::Test {
  protected:
    ExitStatus run(std::vector<std::string_view> more) {
        std::vector<std::string_view> args = worked_example;
        args.insert(args.end(), more.begin(), more.end());
        Diagnostics diagnostics([this](std::string_view line) { errors += line; });
        return run_cli(args, browser, processes, diagnostics);
    }
    bool called(const std::string& call) const {
        return std::ranges::find(browser.calls, call) != browser.calls.end();
    }
    bool has_argument(const std::string& argument) const {
        return std::ranges::find(browser.arguments, argument) != browser.arguments.end();
    }

    launch::fake::FakeBrowserServices browser;
    launch::fake::FakeProcessServices processes;
    std::string errors;
};

TEST_F(PrintedSheet, PrintsTheSheetWrittenToATemporaryFolderToTheOutput) {
    ASSERT_EQ(run({"--format", "pdf", "--customer", "甲公司", "--output", "/home/u/报价单.pdf"}),
              ExitStatus::Ok)
        << errors;
    EXPECT_EQ(errors, "");
    EXPECT_EQ(browser.files.at("/home/u/报价单.pdf"), launch::fake::fake_pdf);
    EXPECT_TRUE(called("replace_file /tmp/pixtallo-print-1/sheet.html"));
    EXPECT_EQ(browser.arguments.back(), "file:///tmp/pixtallo-print-1/sheet.html");
    EXPECT_TRUE(has_argument("--no-pdf-header-footer"));
    EXPECT_TRUE(browser.folders.empty()) << "a temporary folder was left";
    EXPECT_FALSE(browser.running());
}

TEST_F(PrintedSheet, APictureIsTakenWithTheBrowserNamed) {
    browser.printed = launch::fake::fake_png;
    ASSERT_EQ(run({"--format", "png", "--sheet", "costing", "--output", "q.png", "--browser",
                   "/opt/我的浏览器/chrome"}),
              ExitStatus::Ok)
        << errors;
    EXPECT_EQ(browser.files.at("q.png"), launch::fake::fake_png);
    EXPECT_TRUE(called("start_watched /opt/我的浏览器/chrome"));
    EXPECT_TRUE(has_argument("--force-device-scale-factor=2"));
}

struct FailureCase {
    std::string name;
    void (*arrange)(launch::fake::FakeBrowserServices&);
    std::vector<std::string_view> more;  // after the preset, a height and the format
    std::string message;
    bool started;  // whether a browser was started at all
};

class PrintedSheetFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PrintedSheetFailure, ExitsOneWithTheReasonAndWritesNothing) {
    launch::fake::FakeBrowserServices browser;
    GetParam().arrange(browser);
    std::vector<std::string_view> args = {"--preset", "P10-4090", "--height", "2.1",    "--format",
                                          "pdf",      "--output", "q.pdf",    "--quiet"};
    args.insert(args.end(), GetParam().more.begin(), GetParam().more.end());
    std::string errors;
    Diagnostics diagnostics([&](std::string_view line) { errors += line; });
    launch::fake::FakeProcessServices processes;
    EXPECT_EQ(run_cli(args, browser, processes, diagnostics), ExitStatus::Failure);
    EXPECT_EQ(errors, "pixtallo-quote: " + GetParam().message + "\n");
    EXPECT_FALSE(browser.files.contains("q.pdf"));
    EXPECT_TRUE(browser.folders.empty());
    EXPECT_EQ(std::ranges::any_of(
                  browser.calls,
                  [](const std::string& call) { return call.starts_with("start_watched"); }),
              GetParam().started);
}

using Fake = launch::fake::FakeBrowserServices;

INSTANTIATE_TEST_SUITE_P(
    Failures, PrintedSheetFailure,
    testing::Values(
        FailureCase{"NoBrowser",
                    [](Fake& b) { b.browsers.clear(); },
                    {"--width", "5.2"},
                    "没有找到可以生成PDF的浏览器（查找了 "
                    "chromium、google-chrome、google-chrome-stable、microsoft-edge）。",
                    false},
        FailureCase{"BrowserNamedWillNotStart",
                    [](Fake& b) { b.start_refusal = "No such file or directory"; },
                    {"--width", "5.2", "--browser", "/nonexistent"},
                    "无法启动浏览器 /nonexistent：No such file or directory。",
                    true},
        FailureCase{"BrowserPrintsNothing",
                    [](Fake& b) { b.printed.reset(); },
                    {"--width", "5.2"},
                    "浏览器 /usr/bin/chromium 没有生成PDF（退出码 0）。",
                    true},
        FailureCase{"NoTemporaryFolder",
                    [](Fake& b) { b.temporary.clear(); },
                    {"--width", "5.2"},
                    "cannot make a temporary folder for the sheet",
                    false},
        FailureCase{"SheetCannotBeWritten",
                    [](Fake& b) { b.unwritable["/tmp/pixtallo-print-1/sheet.html"] = "Disk full"; },
                    {"--width", "5.2"},
                    "cannot write the sheet to /tmp/pixtallo-print-1/sheet.html: Disk full",
                    false},
        FailureCase{"NoQuote",
                    [](Fake&) {},
                    {"--width", "0.1"},
                    "no quote for P10-4090: 不足一块单元板",
                    false}),
    test::names_from(&FailureCase::name));

}  // namespace
}  // namespace pixtallo::app::quote::cli
