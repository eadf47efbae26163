// The Linux process services against real processes: stub programs on a temporary search path
// record the arguments they were started with.

#include "launch/xdg/xdg_process_services.hpp"

#include <cerrno>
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

#include "launch/launchers.hpp"
#include "launch/xdg/detached_process.hpp"

namespace pixtallo::launch::xdg {
namespace {

namespace fs = std::filesystem;

class StubPrograms : public testing::Test {
  protected:
    StubPrograms() {
        char pattern[] = "/tmp/pixtallo-stubs-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    ~StubPrograms() override { fs::remove_all(dir_); }

    // A program that writes its arguments, one per line after their count, to NAME.args.
    void add_recorder(const std::string& name) {
        write_script(name, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + record(name) +
                               ".tmp\"\nmv \"" + record(name) + ".tmp\" \"" + record(name) +
                               "\"\n");
    }
    // An executable file that cannot be executed.
    void add_broken(const std::string& name) { write_script(name, "#!/nonexistent/interpreter\n"); }

    void write_script(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << text;
        chmod(path.c_str(), 0755);
    }
    std::string record(const std::string& name) const { return dir_ + "/" + name + ".args"; }

    // What the stub recorded, waiting for it a while; empty when it never ran.
    std::string recorded(const std::string& name) const {
        for (int i = 0; i < 500 && !fs::exists(record(name)); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(record(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string dir_;
    std::ostringstream errors_;
};

TEST_F(StubPrograms, ShellOpenHandsTheAddressToXdgOpenAsOneUnchangedArgument) {
    add_recorder("xdg-open");
    XdgProcessServices services(dir_, errors_);
    const std::string hostile = "http://x.example/a b\"c'd;e$(touch " + dir_ + "/pwned)`id`&f";
    EXPECT_TRUE(services.shell_open(hostile));
    EXPECT_EQ(recorded("xdg-open"), "1\n" + hostile + "\n");
    EXPECT_FALSE(fs::exists(dir_ + "/pwned"));
    // Nothing of ours is left to reap: the opener is not our child.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// xdg-open ends with status 3 or 4 when no program could open the address.
TEST_F(StubPrograms, AnOpenerThatEndsInFailureCountsAsFailed) {
    write_script("xdg-open", "#!/bin/sh\nexit 4\n");
    XdgProcessServices services(dir_, errors_);
    EXPECT_FALSE(services.shell_open("/home/user/Documents/Pixtallo"));
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// An opener that runs the opening program itself, without a desktop: once the verdict's limit
// has passed it counts as opened, and it runs on, not our child.
TEST_F(StubPrograms, AProgramRunningOnPastTheVerdictLimitCountsAsStarted) {
    write_script("opener", "#!/bin/sh\necho $$ > \"" + dir_ + "/pid.tmp\"\nmv \"" + dir_ +
                               "/pid.tmp\" \"" + dir_ + "/pid\"\nexec sleep 30\n");
    EXPECT_TRUE(start_detached(dir_ + "/opener", {}, std::chrono::milliseconds(50)));
    pid_t pid = 0;
    for (int i = 0; i < 500 && pid == 0; ++i) {
        std::ifstream(dir_ + "/pid") >> pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(pid, 0);
    EXPECT_EQ(kill(pid, 0), 0);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    kill(pid, SIGTERM);
}

TEST_F(StubPrograms, WebBrowserIsTheFirstOfXWwwBrowserAndSensibleBrowser) {
    add_recorder("sensible-browser");
    XdgProcessServices services(dir_, errors_);
    EXPECT_FALSE(services.shell_open("http://x.example/"));  // no xdg-open here
    EXPECT_TRUE(services.open_in_web_browser("http://x.example/"));
    EXPECT_EQ(recorded("sensible-browser"), "1\nhttp://x.example/\n");
}

TEST_F(StubPrograms, AProgramThatCannotBeExecutedCountsAsFailed) {
    add_broken("xdg-open");
    add_broken("x-www-browser");
    add_recorder("sensible-browser");
    XdgProcessServices services(dir_, errors_);
    EXPECT_FALSE(services.shell_open("http://x.example/"));
    EXPECT_TRUE(services.open_in_web_browser("http://x.example/"));
    EXPECT_EQ(recorded("sensible-browser"), "1\nhttp://x.example/\n");
}

TEST_F(StubPrograms, TheCalculatorIsTheFirstDesktopCalculatorFound) {
    XdgProcessServices services(dir_, errors_);
    EXPECT_EQ(services.system_calculator(), "");
    add_recorder("xcalc");
    add_recorder("kcalc");
    EXPECT_EQ(services.system_calculator(), dir_ + "/kcalc");
}

// A calculator that is slow to finish: it notes its process id at once, then lives on.
TEST_F(StubPrograms, EachPressStartsACalculatorThatIsNeverAwaited) {
    write_script("gnome-calculator",
                 "#!/bin/sh\necho $$ >> \"" + dir_ + "/started\"\nexec sleep 30\n");
    XdgProcessServices services(dir_, errors_);
    EXPECT_EQ(run_system_calculator(services), "");
    EXPECT_EQ(run_system_calculator(services), "");
    std::vector<pid_t> started;
    for (int i = 0; i < 500 && started.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        started.clear();
        std::ifstream in(dir_ + "/started");
        for (pid_t pid = 0; in >> pid;) {
            started.push_back(pid);
        }
    }
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NE(started[0], started[1]);
    for (const pid_t pid : started) {
        EXPECT_EQ(kill(pid, 0), 0);  // both presses returned while the calculators run on
    }
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // and neither is a child left to reap
    for (const pid_t pid : started) {
        kill(pid, SIGTERM);
    }
    EXPECT_EQ(errors_.str(), "");
}

TEST_F(StubPrograms, BannerWebPageGoesToXdgOpen) {
    add_recorder("xdg-open");
    XdgProcessServices services(dir_, errors_);
    open_banner_web_page(services);
    EXPECT_EQ(recorded("xdg-open"), "1\nhttps://www.baidu.com/\n");
}

TEST_F(StubPrograms, NoOpenerForTheBannerIsReportedNotShown) {
    XdgProcessServices services(dir_, errors_);
    open_banner_web_page(services);
    EXPECT_NE(errors_.str().find("cannot open https://www.baidu.com/"), std::string::npos);
}

TEST_F(StubPrograms, ReportGoesToTheErrorStream) {
    XdgProcessServices services(dir_, errors_);
    services.report("cannot open x");
    EXPECT_EQ(errors_.str(), "pixtallo: cannot open x\n");
}

TEST_F(StubPrograms, FindProgramSearchesThePathInOrder) {
    add_recorder("tool");
    EXPECT_EQ(find_program("tool", "/nonexistent:" + dir_), dir_ + "/tool");
    EXPECT_EQ(find_program("missing", dir_), "");
    EXPECT_EQ(find_program(dir_ + "/tool", ""), dir_ + "/tool");
    EXPECT_EQ(find_program("tool.args", dir_), "");  // not executable
}

}  // namespace
}  // namespace pixtallo::launch::xdg
