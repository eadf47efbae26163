// The Linux browser services against real processes and files: stand-in browsers on a temporary
// search path.

#include "launch/xdg/xdg_browser_services.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "launch/sheet_export.hpp"

namespace pixtallo::launch::xdg {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test gets a fresh folder from mkdtemp. It serves both as the search path handed to
// XdgBrowserServices and as scratch space for records, and it is removed with all it holds
// afterwards.
class BrowserStubs : public testing::Test {
  protected:
    BrowserStubs() {
        // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array. Its
        // result points into that array and is copied into dir_.
        char pattern[] = "/tmp/pixtallo-browsers-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    ~BrowserStubs() override { fs::remove_all(dir_); }

    // Prefixes a /bin/sh line. The default mode 0755 makes the script executable; 0644 gives a
    // file that is present but not runnable.
    std::string write_script(const std::string& name, const std::string& text,
                             fs::perms mode = fs::perms(0755)) {
        const std::string path = dir_ + "/" + name;
        // The temporary stream is flushed and closed at the end of this statement, so the script
        // is complete before its mode is set or it is run.
        std::ofstream(path) << "#!/bin/sh\n" << text;
        fs::permissions(path, mode);
        return path;
    }
    std::string text_of(const std::string& path) const {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Polls as the window does until the program ends; none if it runs past the limit.
    std::optional<int> wait_for(XdgBrowserServices& services, const WatchedProgram& program) {
        // 1000 polls of 10 ms give the program about ten seconds to end.
        for (int i = 0; i < 1000; ++i) {
            if (const auto code = services.exit_code(program)) {
                return code;
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }
    // Whether the process is gone or only a zombie, which no signal reaches any more.
    static bool ended(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string skipped;
        char state = 'X';
        // The first three fields of /proc/<pid>/stat are the pid, the name and the state letter.
        stat >> skipped >> skipped >> state;
        // A missing stat file fails the stream, which counts as ended just as a zombie 'Z' or dead
        // 'X' state does.
        return !stat || state == 'Z' || state == 'X';
    }

    std::string dir_;
};

TEST_F(BrowserStubs, FindsTheKnownBrowsersOnThePathInOrder) {
    write_script("microsoft-edge", "");
    write_script("google-chrome", "");
    write_script("chromium", "", fs::perms(0644));  // not executable: not a browser
    fs::create_directory(dir_ + "/later");
    write_script("later/google-chrome-stable", "");
    // The search path starts with a folder that does not exist, which must simply be skipped.
    XdgBrowserServices services("/nonexistent:" + dir_ + ":" + dir_ + "/later");
    // Results follow the order of the names searched for, not the order of the folders. chromium
    // is left out because its file is not executable, and google-chrome-stable is found only in
    // the later folder.
    EXPECT_EQ(services.installed_browsers(),
              (std::vector<std::string>{dir_ + "/google-chrome", dir_ + "/later/google-chrome-stable",
                                        dir_ + "/microsoft-edge"}));
    // With nothing found the list is empty, not an error.
    EXPECT_EQ(XdgBrowserServices("/nonexistent").installed_browsers(), std::vector<std::string>{});
    const std::string looked_for = services.browsers_looked_for();
    EXPECT_NE(looked_for.find("PATH"), std::string::npos);
    // The message names PATH and lists the names joined by 、 in search order.
    EXPECT_NE(looked_for.find("chromium、google-chrome、google-chrome-stable、microsoft-edge"),
              std::string::npos);
}

// Each argument arrives whole, nothing reaches a shell, the browser reads nothing from us and
// writes nothing to our terminal, and it leads a process group of its own.
TEST_F(BrowserStubs, StartsTheBrowserDirectlyAndReportsItsExitCode) {
    const std::string record = dir_ + "/record";
    // The script records 8 lines: the argument count, each of the 2 arguments, where fds 0, 1 and
    // 2 lead, its process group (field 5 of stat) and its own pid. Then "noise" goes to stdout and
    // it exits with 3.
    write_script(
        "chromium", "fds=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
                    "{ printf '%s\\n' \"$#\" \"$@\" \"$fds\"; cut -d' ' -f5 /proc/$$/stat; "
                    "echo $$; } > '" +
                        record + "'\necho noise\nexit 3\n");
    XdgBrowserServices services(dir_);
    // Holds a space, a semicolon, $( ) and backticks. Any shell between us and the script would
    // split this argument or create "pwned".
    const std::string hostile = "--print-to-pdf=" + dir_ + "/a b;$(touch " + dir_ + "/pwned)`id`";
    auto started = services.start_watched("chromium", {hostile, "file:///x%20y.html"});
    ASSERT_TRUE(std::holds_alternative<WatchedProgram>(started));
    EXPECT_EQ(wait_for(services, std::get<WatchedProgram>(started)), 3);
    std::istringstream lines(text_of(record));
    std::string line;
    std::vector<std::string> recorded;
    while (std::getline(lines, line)) {
        recorded.push_back(line);
    }
    ASSERT_EQ(recorded.size(), 8u) << text_of(record);
    EXPECT_EQ(recorded[0], "2");
    EXPECT_EQ(recorded[1], hostile);
    EXPECT_EQ(recorded[2], "file:///x%20y.html");
    EXPECT_EQ(recorded[3], "/dev/null");
    EXPECT_EQ(recorded[4], "/dev/null");
    EXPECT_EQ(recorded[5], "/dev/null");
    // A process leads its own group when its group id equals its pid.
    EXPECT_EQ(std::stoi(recorded[6]), std::stoi(recorded[7])) << "not a group leader";
    EXPECT_FALSE(fs::exists(dir_ + "/pwned"));
    // -1 means no child is left: exit_code has already reaped the finished browser.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "left a child to reap";
}

TEST_F(BrowserStubs, AMissingOrBrokenBrowserSaysWhy) {
    // The interpreter does not exist, so the start fails even though the file is executable.
    std::ofstream(dir_ + "/broken") << "#!/nonexistent/interpreter\n";
    fs::permissions(dir_ + "/broken", fs::perms(0755));
    XdgBrowserServices services(dir_);
    const auto missing = services.start_watched("/nonexistent/chromium", {});
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    // The reason is the system's text for a missing file.
    EXPECT_EQ(std::get<std::string>(missing), "No such file or directory");
    const auto broken = services.start_watched(dir_ + "/broken", {});
    ASSERT_TRUE(std::holds_alternative<std::string>(broken));
    EXPECT_FALSE(std::get<std::string>(broken).empty());
}

// A browser that hangs, with a helper of its own: stopping it ends both, and nothing is left.
TEST_F(BrowserStubs, StopEndsTheBrowserWithEveryProcessItStarted) {
    const std::string helper_pid = dir_ + "/helper";
    // The helper's pid is written to a .tmp file and then moved into place, so the test never
    // reads a half-written pid. exec makes the browser's own pid the long sleep.
    write_script("chromium", "sleep 300 &\necho $! > '" + helper_pid + ".tmp'\nmv '" + helper_pid +
                                 ".tmp' '" + helper_pid + "'\nexec sleep 300\n");
    XdgBrowserServices services(dir_);
    auto started = services.start_watched("chromium", {});
    ASSERT_TRUE(std::holds_alternative<WatchedProgram>(started));
    const WatchedProgram browser = std::get<WatchedProgram>(started);
    // Waits up to 5 s (500 × 10 ms) for the helper's pid to appear.
    for (int i = 0; i < 500 && !fs::exists(helper_pid); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    pid_t helper = 0;
    std::ifstream(helper_pid) >> helper;
    ASSERT_NE(helper, 0);
    // Still running, so no exit code yet.
    EXPECT_EQ(services.exit_code(browser), std::nullopt);
    services.stop(browser);
    // The browser must be gone as soon as stop returns. The helper is polled below, so it may take
    // a moment longer.
    EXPECT_TRUE(ended(static_cast<pid_t>(browser.id)));
    for (int i = 0; i < 500 && !ended(helper); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(ended(helper));
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(BrowserStubs, TemporaryFolderIsNewUnderTmpdirAndRemovedWhole) {
    // TMPDIR is pointed at dir_ so the new folders land where the test can check them. The old
    // value, or its absence, is saved.
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old != nullptr ? old : "";
    setenv("TMPDIR", dir_.c_str(), 1);
    XdgBrowserServices services(dir_);
    const std::string first = services.make_temporary_folder();
    const std::string second = services.make_temporary_folder();
    // Restored before any ASSERT, so a failing check cannot leave TMPDIR changed for later tests.
    old != nullptr ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(dir_));
    EXPECT_TRUE(fs::is_empty(first));
    // Nested, non-empty contents show that remove_folder takes the whole tree.
    fs::create_directories(first + "/profile/Default");
    std::ofstream(first + "/profile/Default/Cookies") << "x";
    services.remove_folder(first);
    EXPECT_FALSE(fs::exists(first));
    // Removing a folder that was never made must neither fail nor throw.
    services.remove_folder(dir_ + "/never-made");  // quietly nothing
}

TEST_F(BrowserStubs, ReplacesAFileWholeAndReadsItBack) {
    XdgBrowserServices services(dir_);
    const std::string path = dir_ + "/报价单 #1.pdf";
    std::ofstream(path) << "old";
    // The length 17 is given explicitly because the bytes contain a \0: 9 for the first line, then
    // the \0 and \xff, then 6 for "%%EOF\n".
    const std::string bytes("%PDF-1.7\n\0\xff%%EOF\n", 17);
    EXPECT_EQ(services.replace_file(path, bytes), "");
    EXPECT_EQ(services.read_file(path), bytes);
    // Only the replaced file remains: no temporary part file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "a part file was left";
    EXPECT_EQ(services.read_file(dir_ + "/missing"), std::nullopt);
    // A missing folder yields the system's text for a missing file.
    EXPECT_EQ(services.replace_file(dir_ + "/no/such/folder/q.pdf", bytes),
              "No such file or directory");
}

TEST_F(BrowserStubs, AsksForNoSandboxOnlyAsRoot) {
    // True exactly when the effective uid is root.
    EXPECT_EQ(XdgBrowserServices(dir_).browser_needs_no_sandbox(), geteuid() == 0);
}

TEST_F(BrowserStubs, ShowsTheFolderOfTheFile) {
    const std::string record = dir_ + "/opened";
    // The stub xdg-open records its arguments, moving the record into place only when written.
    write_script("xdg-open", "printf '%s\\n' \"$@\" > '" + record + ".tmp'\nmv '" + record +
                                 ".tmp' '" + record + "'\n");
    XdgBrowserServices services(dir_);
    EXPECT_TRUE(services.show_in_folder("/home/用户/文档/报价单.pdf"));
    for (int i = 0; i < 500 && !fs::exists(record); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    // Given a file, xdg-open receives the file's parent folder.
    EXPECT_EQ(text_of(record), "/home/用户/文档\n");
    // With no xdg-open on the search path, showing the folder fails.
    EXPECT_FALSE(XdgBrowserServices("/nonexistent").show_in_folder("/tmp/a.pdf"));
}

// The whole export against a stand-in that prints as Chromium does: to the file its argument
// names, reading the sheet from the file: address.
TEST_F(BrowserStubs, ExportsASheetWithAStandInBrowser) {
    write_script("chromium",
                 "for a; do case $a in --print-to-pdf=*) out=${a#--print-to-pdf=};; "
                 "file://*) page=$a;; esac; done\n"
                 "[ \"$page\" = 'file://" + dir_ + "/%E6%8A%A5%E4%BB%B7%20%231.html' ] || exit 9\n"
                 "printf '%%PDF-1.4\\n%%%%EOF\\n' > \"$out\"\n");
    std::ofstream(dir_ + "/报价 #1.html") << "<p>x</p>";
    XdgBrowserServices services(dir_);
    const std::string pdf = dir_ + "/报价 #1.pdf";
    EXPECT_EQ(export_sheet_and_wait(services, {dir_ + "/报价 #1.html", pdf, SheetFormat::Pdf, {}}),
              "");
    EXPECT_EQ(text_of(pdf), "%PDF-1.4\n%%EOF\n");
}

}  // namespace
}  // namespace pixtallo::launch::xdg
