// The quote log on the platform's real files (Linux, and Windows under Wine): rows for kept
// sheets, a log the user made read-only, and a log another program changed.

#include <gtest/gtest.h>
#include <string>

#include "app/window/desktop_quote_history.hpp"
#include "documents/quote_log_row.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "tests/engine/worked_example.hpp"
#include "tests/launch/scratch_documents.hpp"
#include "text/gb18030.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::window {
namespace {

namespace quote = engine::quote;

class QuoteLogFiles : public testing::Test {
  protected:
    ui::KeptSheet keep(documents::SheetKind kind, const std::string& customer) {
        buyer.customer = customer;
        const quote::Totals totals =
            std::get<quote::Totals>(quote::make_totals(sheet_quote, buyer));
        return history.keep_and_open_sheet({kind, sheet_quote, totals, buyer, seller, {}});
    }
    // Everything the user was told about keeping the sheet.
    static std::string told(const ui::KeptSheet& kept) { return kept.failure + kept.warning; }
    std::string folder() {
        return documents.documents_folder() + documents.path_separator() + "Pixtallo";
    }
    std::string log_path(std::string_view name = "报价记录.csv") {
        return folder() + documents.path_separator() + std::string(name);
    }
    // The log as another program left it, in the history folder.
    void replace_log(const std::string& bytes) {
        ASSERT_EQ(documents.make_folder(documents.documents_folder()), "");
        ASSERT_EQ(documents.make_folder(folder()), "");
        tests::replace_file(log_path(), bytes);
    }
    std::string log() { return tests::file_bytes(log_path()); }
    // The file name the last sheet was opened under.
    std::string last_file_name() {
        const std::string& path = documents.opened.back();
        return path.substr(path.find_last_of(documents.path_separator()) + 1);
    }

    tests::ScratchDocuments documents;
    launch::fake::FakeBrowserServices browsers;
    DesktopQuoteHistory history{documents, browsers};
    quote::Quote sheet_quote = test::worked_example_quote();
    quote::BuyerEntries buyer;
    quote::SellerProfile seller;
};

// Each row is one line, ends with CRLF and names the file of the sheet it was made for.
TEST_F(QuoteLogFiles, ThreeSheetsGiveThreeRows) {
    std::string rows = documents::quote_log_start();
    for (const auto& [kind, customer] : {std::pair{documents::SheetKind::Customer, "甲公司"},
                                         std::pair{documents::SheetKind::Costing, "甲公司"},
                                         std::pair{documents::SheetKind::Customer, "=乙,\"丙\""}}) {
        const ui::KeptSheet kept = keep(kind, customer);
        ASSERT_EQ(told(kept), "");
        const std::string log_now = log();
        ASSERT_TRUE(log_now.starts_with(rows));
        const std::string row = log_now.substr(rows.size());
        EXPECT_TRUE(row.starts_with(kept.number + ",")) << row;
        EXPECT_EQ(row.find("\r\n"), row.size() - 2) << row;
        EXPECT_TRUE(row.ends_with("," + last_file_name() + ",\r\n") ||
                    row.ends_with(",\"" + last_file_name() + "\",\r\n"))  // a comma in the name
            << row;
        rows = log_now;
    }
    EXPECT_NE(rows.find(",报价单,\"'=乙,\"\"丙\"\"\","), std::string::npos) << rows;
}

TEST_F(QuoteLogFiles, AReadOnlyLogStillLetsTheSheetThroughWithTheMessage) {
    ASSERT_EQ(told(keep(documents::SheetKind::Customer, "甲公司")), "");
    const std::string before = log();
    const tests::ReadOnlyFile read_only(log_path());
    if (!read_only.made()) {
        GTEST_SKIP() << "this system lets the test's user write a read-only file";
    }
    const ui::KeptSheet kept = keep(documents::SheetKind::Costing, "甲公司");
    EXPECT_TRUE(kept.warning.starts_with("报价记录未更新：无法写入 " + log_path() + "："))
        << kept.warning;
    EXPECT_GT(kept.warning.size(), ("报价记录未更新：无法写入 " + log_path() + "：").size());
    EXPECT_EQ(kept.warning.find('\n'), std::string::npos);  // one message, one line
    ASSERT_EQ(documents.opened.size(), 2u);
    EXPECT_TRUE(last_file_name().starts_with("成本明细-"));
    EXPECT_NE(tests::file_bytes(documents.opened.back()).find("成本明细"), std::string::npos);
    EXPECT_EQ(log(), before);
}

#ifdef _WIN32
// Excel keeps others from writing a workbook it shows: the message says to close it there.
TEST_F(QuoteLogFiles, ALogOpenInExcelStillLetsTheSheetThroughWithTheMessage) {
    ASSERT_EQ(told(keep(documents::SheetKind::Customer, "甲公司")), "");
    const std::string before = log();
    const tests::HeldOpenFile excel(log_path());
    ASSERT_TRUE(excel.held());
    const ui::KeptSheet kept = keep(documents::SheetKind::Costing, "甲公司");
    EXPECT_EQ(kept.warning, "报价记录未更新：" + log_path() +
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
        {"last line unended",
         documents::quote_log_start() + "1,2026-01-02 10:00:00,报价单,丁\r\n备注", "\r\n"},
        {"saved by Excel with LF", "编号,时间\n1,2026/1/2 10:00\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replace_log(c.log);
        const ui::KeptSheet kept = keep(documents::SheetKind::Customer, "甲公司");
        ASSERT_EQ(told(kept), "");
        const std::string after = log();
        ASSERT_TRUE(after.starts_with(c.log + c.between + kept.number + ",")) << after;
        EXPECT_TRUE(after.ends_with("," + last_file_name() + ",\r\n")) << after;
        const std::string row = after.substr(c.log.size() + c.between.size());
        EXPECT_EQ(row.find("\r\n"), row.size() - 2) << row;
    }
}

// Excel's "CSV (逗号分隔)" on a Chinese Windows: GBK without a byte-order mark. The row follows in
// GB18030, so the whole log still reads as one encoding.
TEST_F(QuoteLogFiles, ALogReSavedInGbkGetsItsRowInGb18030) {
    std::string gbk_log;
    ASSERT_TRUE(
        text::append_gb18030(gbk_log, "编号,时间,类别,客户\r\n1,2026/1/2 10:00,报价单,乙公司\r\n"));
    replace_log(gbk_log);
    const ui::KeptSheet kept = keep(documents::SheetKind::Customer, "甲公司");
    ASSERT_EQ(told(kept), "");
    const std::string after = log();
    ASSERT_TRUE(after.starts_with(gbk_log));
    EXPECT_FALSE(text::is_valid_utf8(after));
    text::Gb18030Decoder decoder;
    std::string row;
    ASSERT_TRUE(decoder.append_utf8(row, after.substr(gbk_log.size())));
    EXPECT_TRUE(row.starts_with(kept.number + ",")) << row;
    EXPECT_NE(row.find(",报价单,甲公司,"), std::string::npos) << row;
    EXPECT_TRUE(row.ends_with("," + last_file_name() + ",\r\n")) << row;
}

// Saved as "Unicode 文本" (UTF-16): neither UTF-8 nor GB18030. It is left as it is, and the rows go
// on in 报价记录-2.csv; the user is told once.
TEST_F(QuoteLogFiles, ALogInAnotherEncodingGivesWayToTheNextFile) {
    const std::string utf16_log("\xFF\xFE\x16\x7F\xF7\x53\r\0\n\0", 10);
    replace_log(utf16_log);
    const ui::KeptSheet first = keep(documents::SheetKind::Customer, "甲公司");
    EXPECT_EQ(first.warning, log_path() +
                                 " 已被其他程序以 UTF-8 和 GB18030 以外的编码保存，无法续写；"
                                 "报价记录从此记在 " +
                                 log_path("报价记录-2.csv") + "。");
    const ui::KeptSheet second = keep(documents::SheetKind::Costing, "甲公司");
    EXPECT_EQ(told(second), "");
    EXPECT_EQ(log(), utf16_log);
    const std::string next = tests::file_bytes(log_path("报价记录-2.csv"));
    ASSERT_TRUE(next.starts_with(documents::quote_log_start() + first.number + ",")) << next;
    EXPECT_NE(next.find("\r\n" + second.number + ","), std::string::npos) << next;
}

}  // namespace
}  // namespace pixtallo::app::window
