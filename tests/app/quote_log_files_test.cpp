// The quote log on the platform's real files (Linux, and Windows under Wine): rows for kept
// sheets, a log the user made read-only, and a log another program changed.

#include <gtest/gtest.h>
#include <string>

#include "app/window/window_handlers.hpp"
#include "engine/quote/quote_log_row.hpp"
#include "tests/engine/worked_example.hpp"
#include "tests/launch/scratch_documents.hpp"

namespace pixtallo::app::window {
namespace {

namespace quote = engine::quote;

class QuoteLogFiles : public testing::Test {
  protected:
    ui::KeptSheet keep(quote::SheetKind kind, const std::string& customer) {
        buyer.customer = customer;
        const quote::Totals totals =
            std::get<quote::Totals>(quote::make_totals(sheet_quote, buyer));
        return handlers.keep_and_open_sheet({kind, sheet_quote, totals, buyer, seller, {}});
    }
    std::string folder() {
        return documents.documents_folder() + documents.path_separator() + "Pixtallo";
    }
    std::string log_path() { return folder() + documents.path_separator() + "报价记录.csv"; }
    std::string log() { return tests::file_bytes(log_path()); }
    // The file name the last sheet was opened under.
    std::string last_file_name() {
        const std::string& path = documents.opened.back();
        return path.substr(path.find_last_of(documents.path_separator()) + 1);
    }

    tests::ScratchDocuments documents;
    WindowHandlers handlers{documents};
    quote::Quote sheet_quote = engine::test::worked_example_quote();
    quote::BuyerEntries buyer;
    quote::SellerProfile seller;
};

// Each row is one line, ends with CRLF and names the file of the sheet it was made for.
TEST_F(QuoteLogFiles, ThreeSheetsGiveThreeRows) {
    std::string rows = quote::quote_log_start();
    for (const auto& [kind, customer] : {std::pair{quote::SheetKind::Customer, "甲公司"},
                                         std::pair{quote::SheetKind::Costing, "甲公司"},
                                         std::pair{quote::SheetKind::Customer, "=乙,\"丙\""}}) {
        const ui::KeptSheet kept = keep(kind, customer);
        ASSERT_EQ(kept.problem, "");
        const std::string log_now = log();
        ASSERT_TRUE(log_now.starts_with(rows));
        const std::string row = log_now.substr(rows.size());
        EXPECT_TRUE(row.starts_with(kept.number + ",")) << row;
        EXPECT_EQ(row.find("\r\n"), row.size() - 2) << row;
        EXPECT_TRUE(row.ends_with("," + last_file_name() + "\r\n") ||
                    row.ends_with(",\"" + last_file_name() + "\"\r\n"))  // a comma in the name
            << row;
        rows = log_now;
    }
    EXPECT_NE(rows.find(",报价单,\"'=乙,\"\"丙\"\"\","), std::string::npos) << rows;
}

TEST_F(QuoteLogFiles, AReadOnlyLogStillLetsTheSheetThroughWithTheMessage) {
    ASSERT_EQ(keep(quote::SheetKind::Customer, "甲公司").problem, "");
    const std::string before = log();
    const tests::ReadOnlyFile read_only(log_path());
    if (!read_only.made()) {
        GTEST_SKIP() << "this system lets the test's user write a read-only file";
    }
    const ui::KeptSheet kept = keep(quote::SheetKind::Costing, "甲公司");
    EXPECT_TRUE(kept.problem.starts_with("报价记录未更新：无法写入 " + log_path() + "："))
        << kept.problem;
    EXPECT_GT(kept.problem.size(), ("报价记录未更新：无法写入 " + log_path() + "：").size());
    EXPECT_EQ(kept.problem.find('\n'), std::string::npos);  // one message, one line
    ASSERT_EQ(documents.opened.size(), 2u);
    EXPECT_TRUE(last_file_name().starts_with("成本明细-"));
    EXPECT_NE(tests::file_bytes(documents.opened.back()).find("成本明细"), std::string::npos);
    EXPECT_EQ(log(), before);
}

#ifdef _WIN32
// Excel keeps others from writing a workbook it shows: the message says to close it there.
TEST_F(QuoteLogFiles, ALogOpenInExcelStillLetsTheSheetThroughWithTheMessage) {
    ASSERT_EQ(keep(quote::SheetKind::Customer, "甲公司").problem, "");
    const std::string before = log();
    const tests::HeldOpenFile excel(log_path());
    ASSERT_TRUE(excel.held());
    const ui::KeptSheet kept = keep(quote::SheetKind::Costing, "甲公司");
    EXPECT_EQ(kept.problem, "报价记录未更新：" + log_path() +
                                " 正在被其他程序（如 Excel）使用，请在 Excel 中关闭它后再试。");
    ASSERT_EQ(documents.opened.size(), 2u);
    EXPECT_TRUE(last_file_name().starts_with("成本明细-"));
    EXPECT_EQ(log(), before);
}
#endif

// A log another program edited keeps every byte; the next row follows on a line of its own.
TEST_F(QuoteLogFiles, ALogAnotherProgramChangedStaysAsItIs) {
    struct Case {
        const char* what;
        std::string log;
        std::string between;  // what goes before the row
    };
    const Case cases[] = {
        {"last line unended", quote::quote_log_start() + "1,2026-01-02 10:00:00,报价单,丁\r\n备注",
         "\r\n"},
        {"saved by Excel with LF", "编号,时间\n1,2026/1/2 10:00\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(documents.make_folder(documents.documents_folder()), "");
        ASSERT_EQ(documents.make_folder(folder()), "");
        tests::replace_file(log_path(), c.log);
        const ui::KeptSheet kept = keep(quote::SheetKind::Customer, "甲公司");
        ASSERT_EQ(kept.problem, "");
        const std::string after = log();
        ASSERT_TRUE(after.starts_with(c.log + c.between + kept.number + ",")) << after;
        EXPECT_TRUE(after.ends_with("," + last_file_name() + "\r\n")) << after;
        const std::string row = after.substr(c.log.size() + c.between.size());
        EXPECT_EQ(row.find("\r\n"), row.size() - 2) << row;
    }
}

}  // namespace
}  // namespace pixtallo::app::window
