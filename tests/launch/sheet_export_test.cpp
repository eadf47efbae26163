/*
 * Tests SheetExport and its helpers against fake browser services: the command line built for each
 * format, the checks that decide whether output bytes are a whole PDF or a PNG, a run polled to
 * completion, and each way a run can fail. Polls are given an elapsed time, so time limits are
 * tested without waiting. A failed or abandoned run must leave no browser running, no temporary
 * folder and no output file. export_sheet_and_wait drives the same run and returns its failure
 * text.
 */
#include "launch/sheet_export.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "launch/fake/fake_browser_services.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::launch {
namespace {

using namespace std::chrono_literals;
using State = SheetExport::State;

// Chinese characters in the sheet and output paths check that non-ASCII names pass through
// unchanged.
const std::string kept_sheet = "/home/用户/Documents/Pixtallo/报价单-20261213-051155-甲公司.html";
const std::string pdf = "/home/用户/Documents/Pixtallo/报价单-20261213-051155-甲公司.pdf";

bool has(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
}

TEST(BrowserArguments, PdfIsHeadlessWithAProfileOfItsOwnAndNoHeaderOrFooter) {
    // The final false leaves the sandbox on; the picture test passes true and expects
    // --no-sandbox.
    const auto arguments =
        browser_arguments(SheetFormat::Pdf, "/tmp/p/profile", "/tmp/p/sheet.pdf",
                          "file:///a%20b.html", false);
    EXPECT_TRUE(has(arguments, "--headless"));
    EXPECT_TRUE(has(arguments, "--user-data-dir=/tmp/p/profile"));
    EXPECT_TRUE(has(arguments, "--print-to-pdf=/tmp/p/sheet.pdf"));
    EXPECT_TRUE(has(arguments, "--no-pdf-header-footer"));
    EXPECT_FALSE(has(arguments, "--no-sandbox"));
    EXPECT_EQ(arguments.back(), "file:///a%20b.html");
}

TEST(BrowserArguments, PictureIsAPageWideAtTwiceTheScale) {
    const auto arguments = browser_arguments(SheetFormat::Png, "/tmp/p/profile",
                                             "/tmp/p/sheet.png", "file:///s.html", true);
    EXPECT_TRUE(has(arguments, "--screenshot=/tmp/p/sheet.png"));
    EXPECT_TRUE(has(arguments, "--window-size=794,6000"));
    EXPECT_TRUE(has(arguments, "--force-device-scale-factor=2"));
    EXPECT_TRUE(has(arguments, "--no-sandbox"));
    EXPECT_FALSE(has(arguments, "--no-pdf-header-footer"));
    EXPECT_EQ(arguments.back(), "file:///s.html");
}

// One byte sequence and whether each check should accept it; when both are false the bytes are
// neither kind of file.
struct OutputCase {
    std::string name;
    std::string bytes;
    bool pdf;
    bool png;
};

class OutputCheck : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputCheck, CountsOnlyAWholeFile) {
    EXPECT_EQ(is_whole_pdf(GetParam().bytes), GetParam().pdf);
    EXPECT_EQ(is_png(GetParam().bytes), GetParam().png);
}

// The cases show the PDF end mark counts only near the end: blanks after %%EOF pass, but 100
// characters after it fail. A PNG signature with nothing after it is not a PNG either.
INSTANTIATE_TEST_SUITE_P(
    Files, OutputCheck,
    testing::Values(OutputCase{"WholePdf", fake::fake_pdf, true, false},
                    OutputCase{"PdfWithTrailingBlanks", "%PDF-1.4\n%%EOF\r\n  \n", true, false},
                    OutputCase{"PdfCutShort", "%PDF-1.4\n1 0 obj <<>>", false, false},
                    OutputCase{"PdfMarkOnlyFarBack", "%PDF-1.4\n%%EOF\n" + std::string(100, 'x'),
                               false, false},
                    OutputCase{"Png", fake::fake_png, false, true},
                    OutputCase{"PngSignatureAlone", "\x89PNG\r\n\x1a\n", false, false},
                    OutputCase{"Empty", "", false, false},
                    OutputCase{"HtmlErrorPage", "<html>error</html>", false, false}),
    test::names_from(&OutputCase::name));

// A fresh fake for each test, shared by the run and by the assertions that inspect its files,
// folders and recorded calls.
class SheetExportTest : public testing::Test {
  protected:
    fake::FakeBrowserServices services;
};

TEST_F(SheetExportTest, WritesTheCheckedPdfAndRemovesTheTemporaryFolder) {
    SheetExport run(services, {kept_sheet, pdf, SheetFormat::Pdf, {}});
    // The first poll finds the fake browser still running; the second finds it ended, with the PDF
    // checked and written to its final path.
    EXPECT_EQ(run.poll(100ms), State::Working);
    EXPECT_EQ(run.poll(200ms), State::Done);
    EXPECT_EQ(services.files.at(pdf), fake::fake_pdf);
    // The temporary folder the fake made is removed once the run is done.
    EXPECT_TRUE(services.folders.empty());
    EXPECT_TRUE(run.failure().empty());
    EXPECT_EQ(services.calls.front(), "make_temporary_folder");
    EXPECT_EQ(services.arguments.back(), "file://" + kept_sheet);
    // The profile lives in the run's temporary folder, and this expected path takes that folder to
    // be the first one the fake hands out.
    EXPECT_TRUE(has(services.arguments, "--user-data-dir=/tmp/pixtallo-print-1/profile"));
    // Once done, it stays done without asking the browser again.
    const auto calls = services.calls.size();
    EXPECT_EQ(run.poll(300ms), State::Done);
    EXPECT_EQ(services.calls.size(), calls);
}

TEST_F(SheetExportTest, UsesTheBrowserNamedOverTheOnesInstalled) {
    // The fake is set to print a PNG, so the picture check passes.
    services.printed = fake::fake_png;
    SheetExport run(services,
                    {kept_sheet, "/tmp/q.png", SheetFormat::Png, "/opt/我的浏览器/chrome"});
    EXPECT_EQ(run.poll(1s), State::Working);
    EXPECT_EQ(run.poll(2s), State::Done);
    // The named browser is started even though the fake also lists an installed one.
    EXPECT_TRUE(has(services.calls, "start_watched /opt/我的浏览器/chrome"));
    // A picture shows the sheet as it prints: addressed to the sheet's own paper view.
    EXPECT_EQ(services.arguments.back(), "file://" + kept_sheet + "#paper");
}

TEST_F(SheetExportTest, AsksForNoSandboxOnlyWhenTheServicesSaySo) {
    services.no_sandbox = true;
    // The arguments are already recorded without any poll, so the browser is started by the
    // constructor.
    SheetExport run(services, {kept_sheet, pdf, SheetFormat::Pdf, {}});
    EXPECT_TRUE(has(services.arguments, "--no-sandbox"));
}

struct FailureCase {
    std::string name;
    // Sets up the fake so that the run fails in one particular way before the export is made.
    void (*arrange)(fake::FakeBrowserServices&);
    SheetFormat format;
    std::string message;
};

class SheetExportFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SheetExportFailure, SaysWhyAndLeavesNothingBehind) {
    fake::FakeBrowserServices services;
    GetParam().arrange(services);
    {
        SheetExport run(services, {kept_sheet, pdf, GetParam().format, {}});
        auto elapsed = 0ms;
        // Steps of 500ms of pretend time up to 60s go well past the 30-second limit that the Hangs
        // case expects, so even that case reaches its end.
        while (run.poll(elapsed) == State::Working && elapsed < 60s) {
            elapsed += 500ms;
        }
        EXPECT_EQ(run.state(), State::Failed);
        EXPECT_EQ(run.failure(), GetParam().message);
        EXPECT_FALSE(services.running());
        EXPECT_TRUE(services.folders.empty());
    }
    // This is checked after the run is destroyed, so neither the run nor its teardown may leave an
    // output file.
    EXPECT_FALSE(services.files.contains(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SheetExportFailure,
    testing::Values(
        FailureCase{"NoBrowser", [](fake::FakeBrowserServices& s) { s.browsers.clear(); },
                    SheetFormat::Pdf,
                    "没有找到可以生成PDF的浏览器（查找了 "
                    "chromium、google-chrome、google-chrome-stable、microsoft-edge）。"},
        FailureCase{"NoBrowserForAPicture",
                    [](fake::FakeBrowserServices& s) { s.browsers.clear(); }, SheetFormat::Png,
                    "没有找到可以生成图片的浏览器（查找了 "
                    "chromium、google-chrome、google-chrome-stable、microsoft-edge）。"},
        FailureCase{"NoTemporaryFolder",
                    [](fake::FakeBrowserServices& s) { s.temporary.clear(); }, SheetFormat::Pdf,
                    "无法建立浏览器的临时文件夹。"},
        FailureCase{"BrowserWillNotStart",
                    [](fake::FakeBrowserServices& s) { s.start_refusal = "Permission denied"; },
                    SheetFormat::Pdf, "无法启动浏览器 /usr/bin/chromium：Permission denied。"},
        FailureCase{"ExitsWellWithNoFile",
                    [](fake::FakeBrowserServices& s) { s.printed.reset(); }, SheetFormat::Pdf,
                    "浏览器 /usr/bin/chromium 没有生成PDF（退出码 0）。"},
        FailureCase{"WritesHalfAPdf",
                    [](fake::FakeBrowserServices& s) {
                        // Half a PDF with a nonzero exit code: the message reports exit code 1 and
                        // still says that no PDF was made.
                        s.printed = "%PDF-1.7\n1 0 obj";
                        s.code = 1;
                    },
                    SheetFormat::Pdf, "浏览器 /usr/bin/chromium 没有生成PDF（退出码 1）。"},
        FailureCase{"WritesAPdfWhenAPictureWasAsked", [](fake::FakeBrowserServices&) {},
                    SheetFormat::Png, "浏览器 /usr/bin/chromium 没有生成图片（退出码 0）。"},
        FailureCase{"Hangs", [](fake::FakeBrowserServices& s) { s.looks_until_exit = -1; },
                    SheetFormat::Pdf, "浏览器 /usr/bin/chromium 在 30 秒内没有完成，已停止。"},
        FailureCase{"OutputCannotBeWritten",
                    [](fake::FakeBrowserServices& s) { s.unwritable[pdf] = "Read-only file system"; },
                    SheetFormat::Pdf, "无法写入 " + pdf + "：Read-only file system。"}),
    test::names_from(&FailureCase::name));

TEST_F(SheetExportTest, AnExportAbandonedStopsItsBrowser) {
    // -1 makes the fake browser never exit, so the run is still working when it goes out of scope.
    services.looks_until_exit = -1;
    {
        SheetExport run(services, {kept_sheet, pdf, SheetFormat::Pdf, {}});
        EXPECT_EQ(run.poll(1s), State::Working);
        EXPECT_TRUE(services.running());
    }
    EXPECT_FALSE(services.running());
    // The destructor stopped the browser under the process id the fake handed out, and removed the
    // temporary folder.
    EXPECT_TRUE(has(services.calls, "stop 41"));
    EXPECT_TRUE(services.folders.empty());
}

TEST_F(SheetExportTest, WaitingForTheCommandLineReturnsTheFailure) {
    services.browsers.clear();
    // Any nonempty text means failure, and an empty string means success with the output written.
    EXPECT_NE(export_sheet_and_wait(services, {kept_sheet, pdf, SheetFormat::Pdf, {}}), "");
    services.browsers = {"/usr/bin/chromium"};
    EXPECT_EQ(export_sheet_and_wait(services, {kept_sheet, pdf, SheetFormat::Pdf, {}}), "");
    EXPECT_EQ(services.files.at(pdf), fake::fake_pdf);
}

}  // namespace
}  // namespace pixtallo::launch
