// The quote log read back from the history folder: every file the rows went to, newest first,
// nothing made, and where and why when a log is there but cannot be read.

#include "launch/quote_log_reading.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "documents/quote_log_row.hpp"
#include "launch/fake/fake_process_services.hpp"
#include "tests/gb18030_bytes.hpp"

namespace pixtallo::launch {
namespace {

using test::gb18030;

const std::string folder = "/home/user/Documents/Pixtallo";
const std::string first_log = folder + "/报价记录.csv";
const std::string second_log = folder + "/报价记录-2.csv";
const std::string third_log = folder + "/报价记录-3.csv";
const std::string log_header = "编号,时间,客户\r\n";

std::vector<std::string> numbers(const QuoteLogs& logs) {
    std::vector<std::string> out;
    for (const documents::QuoteLogRecord& record : logs.records) {
        out.push_back(record.number);
    }
    return out;
}

TEST(ReadQuoteLogs, NoHistoryYetIsNoRowsAndNothingMade) {
    fake::FakeProcessServices services;
    const QuoteLogs logs = read_quote_logs(services);
    EXPECT_TRUE(logs.records.empty());
    EXPECT_EQ(logs.problem, "");
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"read_file " + first_log, "read_file " + second_log}));
    EXPECT_TRUE(services.files.empty());
}

// The first log in GBK, UTF-16 (foreign: no rows), then the third in UTF-8; of one 时间, the row of
// the later file first.
TEST(ReadQuoteLogs, ReadsEveryFileTheRowsWentToNewestFirst) {
    fake::FakeProcessServices services;
    services.files[first_log] =
        gb18030(log_header + "1,2026-01-01 00:00:00,甲公司\r\n2,2026-03-01 00:00:00,乙\r\n");
    services.files[second_log] = std::string("\xFF\xFE\x16\x7F", 4);
    services.files[third_log] = "\xEF\xBB\xBF" + log_header + "3,2026-02-01 00:00:00,丙\r\n" +
                                "4,2026-03-01 00:00:00,丁\r\n";
    const QuoteLogs logs = read_quote_logs(services);
    EXPECT_EQ(numbers(logs), (std::vector<std::string>{"4", "2", "3", "1"}));
    EXPECT_EQ(logs.records.back().customer, "甲公司");
    EXPECT_EQ(logs.problem, "");
}

// The user removed 报价记录.csv after the rows had gone on in 报价记录-2.csv.
TEST(ReadQuoteLogs, AMissingFirstLogHidesNoLaterOne) {
    fake::FakeProcessServices services;
    services.files[second_log] = log_header + "2,2026-01-01 00:00:00,乙\r\n";
    EXPECT_EQ(numbers(read_quote_logs(services)), (std::vector<std::string>{"2"}));
}

TEST(ReadQuoteLogs, ALogThatCannotBeReadIsToldWithWhereAndWhy) {
    fake::FakeProcessServices services;
    services.files[first_log] = log_header + "1,2026-01-01 00:00:00,甲\r\n";
    services.files[second_log] = log_header;
    services.unreadable_files[second_log] = "Permission denied";
    const QuoteLogs logs = read_quote_logs(services);
    EXPECT_EQ(numbers(logs), (std::vector<std::string>{"1"}));
    EXPECT_EQ(logs.problem, "无法读取报价记录 " + second_log + "：Permission denied");
}

TEST(ReadQuoteLogs, NoDocumentsFolderIsNoRows) {
    fake::FakeProcessServices services;
    services.documents.clear();
    const QuoteLogs logs = read_quote_logs(services);
    EXPECT_TRUE(logs.records.empty());
    EXPECT_EQ(logs.problem, "");
    EXPECT_TRUE(services.calls.empty());
}

}  // namespace
}  // namespace pixtallo::launch
