// The quote log on recording desktop services: a new log's start, rows that only ever follow what
// is there, and what the user is told when the log cannot be written or opened.

#include "launch/quote_log.hpp"

#include <gtest/gtest.h>
#include <string>

#include "documents/quote_log_row.hpp"
#include "launch/fake/fake_process_services.hpp"
#include "tests/gb18030_bytes.hpp"

namespace pixtallo::launch {
namespace {

using test::gb18030;

const std::string log_path = "/home/user/Documents/Pixtallo/报价记录.csv";
const std::string row_a = "A,1\r\n";
const std::string row_b = "B,2\r\n";
const std::string second_log_path = "/home/user/Documents/Pixtallo/报价记录-2.csv";
const std::string third_log_path = "/home/user/Documents/Pixtallo/报价记录-3.csv";
const std::string chinese_row = "甲公司,\"0755\"\r\n";

// As Excel saves it as "Unicode 文本": UTF-16 with its byte-order mark, neither UTF-8 nor GBK.
const std::string utf16_log = std::string("\xFF\xFE\x16\x7F\xF7\x53\r\0\n\0", 10);

std::string started_notice(const std::string& foreign, const std::string& next) {
    return foreign +
           " 已被其他程序以 UTF-8 和 GB18030 以外的编码保存，无法续写；报价记录从此记在 " + next +
           "。";
}

TEST(QuoteLog, ANewLogGetsItsHeaderAndRowsFollowOneAnother) {
    fake::FakeProcessServices services;
    EXPECT_EQ(append_to_quote_log(services, row_a), "");
    EXPECT_EQ(append_to_quote_log(services, row_b), "");
    EXPECT_EQ(services.files.at(log_path), documents::quote_log_start() + row_a + row_b);
}

// Whatever another program left in the log stays; only an unended last line gets a line end.
TEST(QuoteLog, ARowFollowsWhatTheLogHoldsOnALineOfItsOwn) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"empty file", "", documents::quote_log_start() + row_a},
        {"ended by CRLF", "x,y\r\n", "x,y\r\n" + row_a},
        {"ended by LF", "x,y\n", "x,y\n" + row_a},
        {"last line unended", "x,y", "x,y\r\n" + row_a},
        {"no header, unended",
         "\xEF\xBB\xBF"
         "编号",
         "\xEF\xBB\xBF"
         "编号\r\n" +
             row_a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake::FakeProcessServices services;
        services.files[log_path] = c.before;
        EXPECT_EQ(append_to_quote_log(services, row_a), "");
        EXPECT_EQ(services.files.at(log_path), c.after);
    }
}

// A log a spreadsheet re-saved keeps its encoding: GBK gets the row in GB18030, UTF-8 (with or
// without the mark, even with a stray byte after the mark) gets it as it is.
TEST(QuoteLog, ARowIsAddedInTheEncodingTheLogIsIn) {
    struct Case {
        const char* what;
        std::string before;
        std::string added;
    };
    const Case cases[] = {
        {"GBK, as a Chinese Excel saves CSV", gb18030("编号,客户\r\n1,乙\r\n"),
         gb18030(chinese_row)},
        {"GBK, last line unended", gb18030("编号,客户"), gb18030("\r\n" + chinese_row)},
        {"UTF-8 without the mark", "编号,客户\r\n", chinese_row},
        {"the mark, then a byte UTF-8 has not", "\xEF\xBB\xBF\xD6\xD0\r\n", chinese_row},
        {"ASCII alone", "x,y\r\n", chinese_row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake::FakeProcessServices services;
        services.files[log_path] = c.before;
        EXPECT_EQ(append_to_quote_log(services, chinese_row), "");
        EXPECT_EQ(services.files.at(log_path), c.before + c.added);
        EXPECT_FALSE(services.files.contains(second_log_path));
    }
}

// A log in neither UTF-8 nor GB18030 is left as it is: the rows go on in the next file, and the
// user is told once, when it is started.
TEST(QuoteLog, RowsGoOnInANewFileAfterALogInAnotherEncoding) {
    fake::FakeProcessServices services;
    services.files[log_path] = utf16_log;
    EXPECT_EQ(append_to_quote_log(services, row_a), started_notice(log_path, second_log_path));
    EXPECT_EQ(append_to_quote_log(services, row_b), "");
    EXPECT_EQ(services.files.at(log_path), utf16_log);
    EXPECT_EQ(services.files.at(second_log_path), documents::quote_log_start() + row_a + row_b);
}

TEST(QuoteLog, ASecondFileInAnotherEncodingIsPassedByAsWell) {
    fake::FakeProcessServices services;
    services.files[log_path] = utf16_log;
    services.files[second_log_path] = "\xFF";
    EXPECT_EQ(append_to_quote_log(services, row_a),
              started_notice(second_log_path, third_log_path));
    EXPECT_EQ(services.files.at(second_log_path), "\xFF");
    EXPECT_EQ(services.files.at(third_log_path), documents::quote_log_start() + row_a);
}

TEST(QuoteLog, SaysWhereAndWhyTheLogWasNotUpdated) {
    struct Case {
        const char* what;
        void (*arrange)(fake::FakeProcessServices&);
        std::string problem;
    };
    const Case cases[] = {
        {"open in Excel", [](fake::FakeProcessServices& s) { s.locked_files.insert(log_path); },
         "报价记录未更新：" + log_path +
             " 正在被其他程序（如 Excel）使用，请在 Excel 中关闭它后再试。"},
        {"read-only",
         [](fake::FakeProcessServices& s) { s.unwritable_files[log_path] = "Permission denied"; },
         "报价记录未更新：无法写入 " + log_path + "：Permission denied"},
        {"no documents folder", [](fake::FakeProcessServices& s) { s.documents.clear(); },
         "报价记录未更新：找不到文档文件夹，无法保存报价单。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake::FakeProcessServices services;
        c.arrange(services);
        EXPECT_EQ(append_to_quote_log(services, row_a), c.problem);
        EXPECT_FALSE(services.files.contains(log_path));
    }
}

}  // namespace
}  // namespace pixtallo::launch
