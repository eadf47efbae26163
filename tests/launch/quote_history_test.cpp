// The quote history on recording desktop services: where sheets go, that none is ever replaced,
// and what the user is told when the folder or the file cannot be had.

#include "launch/quote_history.hpp"

#include <gtest/gtest.h>
#include <string>

#include "launch/fake/fake_process_services.hpp"

namespace pixtallo::launch {
namespace {

// Names a sheet by its try: "报价单-1.html", "报价单-2.html", ...
std::pair<std::string, std::string> numbered_sheet(int copy) {
    return {"报价单-" + std::to_string(copy) + ".html", "<html>" + std::to_string(copy)};
}

constexpr const char* history_folder = "/home/user/Documents/Pixtallo";

TEST(QuoteHistory, KeepsTheFileInAPixtalloFolderInTheDocumentsFolder) {
    fake::FakeProcessServices services;
    const PathOrProblem kept = keep_new_file(services, numbered_sheet);
    EXPECT_EQ(kept.problem, "");
    EXPECT_EQ(kept.path, std::string(history_folder) + "/报价单-1.html");
    EXPECT_EQ(services.files.at(kept.path), "<html>1");
    EXPECT_TRUE(services.folders.contains(history_folder));
}

TEST(QuoteHistory, NeverReplacesAFileButTriesTheNextName) {
    fake::FakeProcessServices services;
    const std::string taken = std::string(history_folder) + "/报价单-1.html";
    services.files[taken] = "yesterday's quote";
    services.files[std::string(history_folder) + "/报价单-2.html"] = "another";
    const PathOrProblem kept = keep_new_file(services, numbered_sheet);
    EXPECT_EQ(kept.path, std::string(history_folder) + "/报价单-3.html");
    EXPECT_EQ(services.files.at(taken), "yesterday's quote");
    EXPECT_EQ(services.files.at(kept.path), "<html>3");
}

TEST(QuoteHistory, SaysWhereAndWhyWhenTheFolderOrTheFileCannotBeHad) {
    struct Case {
        const char* what;
        void (*arrange)(fake::FakeProcessServices&);
        std::string problem;
    };
    const Case cases[] = {
        {"no documents folder", [](fake::FakeProcessServices& s) { s.documents.clear(); },
         "找不到文档文件夹，无法保存报价单。"},
        {"documents folder refused",
         [](fake::FakeProcessServices& s) {
             s.unmakeable_folders["/home/user/Documents"] = "Read-only file system";
         },
         "无法创建文件夹 /home/user/Documents：Read-only file system"},
        {"history folder refused",
         [](fake::FakeProcessServices& s) {
             s.unmakeable_folders[history_folder] = "Permission denied";
         },
         "无法创建文件夹 /home/user/Documents/Pixtallo：Permission denied"},
        {"file refused",
         [](fake::FakeProcessServices& s) {
             s.unwritable_files[std::string(history_folder) + "/报价单-1.html"] =
                 "No space left on device";
         },
         "无法写入文件 /home/user/Documents/Pixtallo/报价单-1.html：No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake::FakeProcessServices services;
        c.arrange(services);
        const PathOrProblem kept = keep_new_file(services, numbered_sheet);
        EXPECT_EQ(kept.problem, c.problem);
        EXPECT_EQ(kept.path, "");
        EXPECT_TRUE(services.files.empty());
    }
}

TEST(QuoteHistory, GivesUpOnceAThousandNamesAreTaken) {
    fake::FakeProcessServices services;
    for (int copy = 1; copy <= 1000; ++copy) {
        services.files[std::string(history_folder) + "/" + numbered_sheet(copy).first] = "";
    }
    const PathOrProblem kept = keep_new_file(services, numbered_sheet);
    EXPECT_EQ(kept.problem, "无法在 /home/user/Documents/Pixtallo 中找到一个未用的文件名。");
}

}  // namespace
}  // namespace pixtallo::launch
