// The Linux desktop's documents folder and file services, on a real temporary folder.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "launch/xdg/user_dirs.hpp"
#include "launch/xdg/xdg_process_services.hpp"
#include "tests/launch/append_steps.hpp"

namespace pixtallo::launch::xdg {
namespace {

namespace fs = std::filesystem;

TEST(UserDirs, TheDocumentsFolderIsTheNamedOneOrDocumentsInTheHome) {
    struct Case {
        const char* user_dirs;
        const char* folder;
    };
    const Case cases[] = {
        {"", "/home/li/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n", "/home/li/文档"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\r\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\r\n",
         "/home/li/文档"},
        {"XDG_DOCUMENTS_DIR=\"/data/docs/\"\n", "/data/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "/home/li/My \"Docs\""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/li/Documents"},  // turned off
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", "/home/li/Documents"},
        {"XDG_DOCUMENTS_DIR=$HOME/unquoted\n", "/home/li/Documents"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(documents_folder_from("/home/li/", c.user_dirs), c.folder) << c.user_dirs;
    }
    EXPECT_EQ(documents_folder_from("", "XDG_DOCUMENTS_DIR=\"/data\"\n"), "");
}

class TemporaryFolder : public testing::Test {
  protected:
    TemporaryFolder() {
        char pattern[] = "/tmp/pixtallo-files-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    ~TemporaryFolder() override { fs::remove_all(dir_); }
    static std::string contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string dir_;
    std::ostringstream errors_;
    XdgProcessServices services_{"", errors_};
};

TEST_F(TemporaryFolder, WritesANewFileAndNeverReplacesOne) {
    const std::string path = dir_ + "/报价单-20261212-154938.html";
    EXPECT_EQ(services_.write_new_file(path, "first").outcome, NewFileOutcome::Written);
    EXPECT_EQ(services_.write_new_file(path, "second").outcome, NewFileOutcome::Exists);
    EXPECT_EQ(contents(path), "first");
}

TEST_F(TemporaryFolder, AFailedWriteSaysWhy) {
    const NewFileResult result = services_.write_new_file(dir_ + "/missing/x.html", "x");
    EXPECT_EQ(result.outcome, NewFileOutcome::Failed);
    EXPECT_EQ(result.error, "No such file or directory");
}

TEST_F(TemporaryFolder, MakesAFolderOnceAndAcceptsOneThatIsThere) {
    const std::string folder = dir_ + "/Pixtallo";
    EXPECT_EQ(services_.make_folder(folder), "");
    EXPECT_EQ(services_.make_folder(folder), "");
    EXPECT_TRUE(fs::is_directory(folder));
    // A file of that name is not a folder.
    std::ofstream(dir_ + "/plain") << "x";
    EXPECT_EQ(services_.make_folder(dir_ + "/plain"), "File exists");
}

TEST_F(TemporaryFolder, APathThroughAFileIsReportedForFoldersAndFiles) {
    std::ofstream(dir_ + "/plain") << "x";
    EXPECT_EQ(services_.make_folder(dir_ + "/plain/Pixtallo"), "Not a directory");
    EXPECT_EQ(services_.write_new_file(dir_ + "/plain/x.html", "x").error, "Not a directory");
}

// Each append reads what the file holds and adds exactly what it is given, at the end.
TEST_F(TemporaryFolder, AppendsAtTheEndAndSaysWhatTheFileHeld) {
    const std::string path = dir_ + "/报价记录.csv";
    test::expect_appends_at_the_end(services_, path,
                                    [&](const std::string& file) { return contents(file); });
}

TEST_F(TemporaryFolder, AppendsToOneFileTakeTurns) {
    test::expect_appends_to_take_turns(services_, dir_ + "/报价记录.csv",
                                       [&](const std::string& file) { return contents(file); });
}

// Another program's bytes stay where they are, even those written while the row was made.
TEST_F(TemporaryFolder, AnAppendNeverOverwritesWhatAnotherProgramWrote) {
    const std::string path = dir_ + "/报价记录.csv";
    std::ofstream(path, std::ios::binary) << "theirs\r\n";
    const AppendResult result = services_.append_to_file(path, [&](std::string_view) {
        std::ofstream(path, std::ios::binary | std::ios::app) << "meanwhile\r\n";
        return std::string("ours\r\n");
    });
    EXPECT_TRUE(result.appended);
    EXPECT_EQ(contents(path), "theirs\r\nmeanwhile\r\nours\r\n");
}

TEST_F(TemporaryFolder, AFailedAppendSaysWhyAndIsNeverLocked) {
    std::ofstream(dir_ + "/plain") << "x";
    for (const std::string& path : {dir_ + "/missing/log.csv", dir_ + "/plain/log.csv", dir_}) {
        SCOPED_TRACE(path);
        const AppendResult result =
            services_.append_to_file(path, [](std::string_view) { return std::string("row"); });
        EXPECT_FALSE(result.appended);
        EXPECT_FALSE(result.locked);
        EXPECT_FALSE(result.error.empty());
    }
}

// A file is read whole; one not there, or in a folder not there, is no error; a folder is one.
TEST_F(TemporaryFolder, ReadingAFileTellsAMissingOneFromAnUnreadableOne) {
    const std::string path = dir_ + "/报价记录.csv";
    const std::string bytes(100'000, 'x');  // more than one read
    std::ofstream(path, std::ios::binary) << bytes;
    const FileRead read = services_.read_file(path);
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_EQ(read.error, "");
    for (const std::string& missing : {dir_ + "/missing.csv", path + "/log.csv"}) {
        const FileRead none = services_.read_file(missing);
        EXPECT_EQ(none.bytes, std::nullopt) << missing;
        EXPECT_EQ(none.error, "") << missing;
    }
    const FileRead folder = services_.read_file(dir_);
    EXPECT_EQ(folder.bytes, std::nullopt);
    EXPECT_FALSE(folder.error.empty());
}

TEST(LocalTime, IsAPlausibleCalendarMoment) {
    std::ostringstream errors;
    XdgProcessServices services("", errors);
    const engine::CalendarTime now = services.local_time();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
}

}  // namespace
}  // namespace pixtallo::launch::xdg
