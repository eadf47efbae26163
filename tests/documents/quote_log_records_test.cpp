// The quote log read back: by the header's names, in either encoding a log is kept in, with the
// texts as typed, newest first; and searched as the quote history searches it.

#include "documents/quote_log_records.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "documents/quote_log_row.hpp"
#include "tests/engine/worked_example.hpp"
#include "tests/test_names.hpp"
#include "text/gb18030.hpp"

namespace pixtallo::documents {
namespace {

const std::string bom = "\xEF\xBB\xBF";
// quote_log_start begins with the UTF-8 byte-order mark; header is the rest of it, for logs
// written without one.
const std::string header = quote_log_start().substr(bom.size());
// 23 columns, ending at 文件.
const std::string old_header =  // before 修订自
    "编号,时间,类别,客户,项目,联系人,电话,型号,长,高,整屏长,整屏高,面积,单价,屏体,附加,合计,"
    "税率,含税合计,成本,毛利,毛利率,文件\r\n";

// A row of the log as the window writes it: 24 cells, from 编号 to 修订自.
std::string log_row(const std::string& number, const std::string& time, const std::string& typed,
                    const std::string& tax = "", const std::string& revises = "") {
    // typed holds four cells, 客户, 项目, 联系人 and 电话, already CSV-quoted where needed; 含税合计 stays
    // 35538.05 (31449.60 × 1.13 = 35538.048) whatever the tax cell says.
    return number + "," + time + ",报价单," + typed + ",P10 4090边框,5.2,2.1,5.2,2.16,11.232," +
           "2800,31449.60,0.00,31449.60," + tax + ",35538.05,24142.00,7307.60,23.2%,a.html," +
           revises + "\r\n";
}

std::vector<std::string> numbers(const std::vector<QuoteLogRecord>& records) {
    std::vector<std::string> out;
    for (const QuoteLogRecord& record : records) {
        out.push_back(record.number);
    }
    return out;
}

TEST(ReadQuoteLog, ReadsTheTextsAsTypedAndTheTotalWithOrWithoutTax) {
    // The cells carry the writer's guards against spreadsheet formulas: a leading apostrophe, and
    // an ="..." wrapper with doubled quotes; reading removes both.
    const std::string log =
        bom + header +
        log_row("1", "2026-12-12 15:49:38",
                "\"'=SUM(A1,B1)\",'-折扣,李经理,\"=\"\"0755-1234\"\"\"") +
        log_row("2", "2026-12-11 09:00:00", "\"甲,乙\nB\",,,'+86 138", "13%", "1");
    const std::vector<QuoteLogRecord> records = read_quote_log(log);
    ASSERT_EQ(records.size(), 2u);
    // With no 税率, total is the 合计 31449.60; the second row, at 13%, gives its 含税合计 instead.
    EXPECT_EQ(records[0], (QuoteLogRecord{"1", "2026-12-12 15:49:38", "报价单", "=SUM(A1,B1)",
                                          "-折扣", "李经理", "0755-1234", "P10 4090边框",
                                          "31449.60", "23.2%", "a.html", ""}));
    // A quoted cell may hold both a comma and a line break.
    EXPECT_EQ(records[1].customer, "甲,乙\nB");
    EXPECT_EQ(records[1].phone, "+86 138");
    EXPECT_EQ(records[1].total, "35538.05");
    EXPECT_EQ(records[1].revises, "1");
}

// Newest first by 时间; of one 时间, the later row first. Rows that do not read are left out.
TEST(ReadQuoteLog, NewestFirstAndBadRowsLeftOut) {
    // a and c share a time, and c comes later in the file; the row with text after a closing quote
    // and the two-cell row are dropped.
    const std::string log = header + log_row("a", "2026-01-02 00:00:00", "x,,,") +
                            log_row("b", "2026-12-01 00:00:00", "x,,,") + "\"bad\"x,1\r\n" +
                            log_row("c", "2026-01-02 00:00:00", "x,,,") + ",lost\r\n" +
                            log_row("d", "2025-12-31 23:59:59", "x,,,");
    // b of December 2026, then c before a, then d of 2025.
    EXPECT_EQ(numbers(read_quote_log(log)), (std::vector<std::string>{"b", "c", "a", "d"}));
}

// Excel re-saves the log in GBK without a byte-order mark.
TEST(ReadQuoteLog, ReadsALogReSavedInGbk) {
    // No byte-order mark here, as in a re-saved file; the GB18030 bytes must read the same as the
    // UTF-8.
    const std::string utf8 = header + log_row("1", "2026-12-12 15:49:38", "甲公司,大厅屏,李经理,");
    std::string gbk;
    ASSERT_TRUE(text::append_gb18030(gbk, utf8));
    const std::vector<QuoteLogRecord> records = read_quote_log(gbk);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], read_quote_log(utf8).at(0));
    EXPECT_EQ(records[0].customer, "甲公司");
    EXPECT_EQ(records[0].model, "P10 4090边框");
}

// A log begun before 修订自 was a column: rows appended since carry it after 文件.
TEST(ReadQuoteLog, AnOlderLogReadsTheRevisionOfNewerRows) {
    const std::string old_row = log_row("1", "2026-01-01 00:00:00", "甲,,,");
    // Cutting the last three bytes drops the empty 修订自 cell with its comma, giving a 23-cell old
    // row.
    const std::string log = bom + old_header + old_row.substr(0, old_row.size() - 3) + "\r\n" +
                            log_row("2", "2026-01-02 00:00:00", "甲,,,", "", "1");
    const std::vector<QuoteLogRecord> records = read_quote_log(log);
    ASSERT_EQ(records.size(), 2u);
    // Newest first, so records[0] is row 2.
    EXPECT_EQ(records[0].revises, "1");
    EXPECT_EQ(records[1].revises, "");
    // The old row's 文件 is still found by its name.
    EXPECT_EQ(records[1].file, "a.html");
}

TEST(ReadQuoteLog, ReadsColumnsByTheirNames) {
    // Columns in another order, some missing and no byte-order mark; a field without a column
    // stays empty.
    const std::string log =
        "文件,客户,含税合计,合计,税率,编号,时间\r\n"
        "b.html,甲,113.00,100.00,13%,7,2026-01-01 00:00:00\r\n"
        "c.html,乙,100.00,100.00,,8,2026-01-02 00:00:00\r\n";
    const std::vector<QuoteLogRecord> records = read_quote_log(log);
    ASSERT_EQ(records.size(), 2u);
    QuoteLogRecord first;
    first.number = "7";
    first.time = "2026-01-01 00:00:00";
    first.customer = "甲";
    first.total = "113.00";
    first.file = "b.html";
    // Row 7 is the older, so it comes second; its total is 含税合计 since 税率 is set.
    EXPECT_EQ(records[1], first);
    // Row 8 has no 税率, so its total is its 合计.
    EXPECT_EQ(records[0].total, "100.00");
}

TEST(ReadQuoteLog, NoRowsWithoutAQuoteLogHeader) {
    // Nothing; a byte-order mark alone; another table; UTF-16; a header that never ends.
    const std::string logs[] = {"", bom, "客户,时间\r\n甲,2026\r\n", "\xFF\xFE编号\r\n1\r\n",
                                "\"编号\r\n1,2\r\n"};
    for (const std::string& log : logs) {
        EXPECT_TRUE(read_quote_log(log).empty()) << log;
    }
}

// What the writer writes, the reader gives back.
TEST(ReadQuoteLog, RowsReadBackAsWritten) {
    engine::quote::BuyerEntries buyer;
    // Texts that need the writer's guards: a formula start, a comma and a line break, a leading @,
    // and a phone with a leading zero.
    buyer.customer = "=HYPERLINK(\"x\")";
    buyer.project = "大厅,屏\n二期";
    buyer.contact = "@李";
    buyer.phone = "075527886688";
    buyer.tax_rate = "13";
    const engine::quote::Quote quote = test::worked_example_quote();
    const auto totals = std::get<engine::quote::Totals>(make_totals(quote, buyer));
    // The writer's row for a costing sheet that revises an earlier number; every guarded text must
    // come back exactly as typed.
    const std::string log = quote_log_start() + quote_log_row({"20261212-154938-2",
                                                               {2026, 12, 12, 15, 49, 38},
                                                               SheetKind::Costing,
                                                               quote,
                                                               totals,
                                                               buyer,
                                                               "-甲.html",
                                                               {},
                                                               "20261212-154938"});
    const std::vector<QuoteLogRecord> records = read_quote_log(log);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0],
              (QuoteLogRecord{"20261212-154938-2", "2026-12-12 15:49:38", "成本明细",
                              buyer.customer, buyer.project, buyer.contact, buyer.phone,
                              "P10 4090边框", engine::quote::fen_to_text(totals.payable),
                              totals.margin_rate, "-甲.html", "20261212-154938"}));
}

struct MatchCase {
    const char* label;
    std::string query;
    // Listed in the order of searched, newest first, since the test compares whole lists.
    std::vector<std::string> found;  // the numbers of the records that answer it
};

// gtest prints a parameter through PrintTo, so a failure names the case by its label.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.label;
}

// The searched fields, and a phone number that must not be searched.
QuoteLogRecord searched_record(std::string number, std::string time, std::string customer,
                               std::string project, std::string model) {
    QuoteLogRecord record;
    record.number = std::move(number);
    record.time = std::move(time);
    record.customer = std::move(customer);
    record.project = std::move(project);
    record.model = std::move(model);
    // The only field set outside the searched ones; ContactNotSearched expects a query for it to
    // find nothing.
    record.contact = "王五";
    return record;
}

const std::vector<QuoteLogRecord> searched = {
    searched_record("20261212-154938", "2026-12-12 15:49:38", "Shenzhen 光电", "大厅屏",
                    "P10 4090边框"),
    searched_record("20261130-080000", "2026-11-30 08:00:00", "广州甲公司", "SZ 门头",
                    "P2.5 室内全彩"),
    searched_record("20251201-120000", "2025-12-01 12:00:00", "shenyang", "Stage", "P3；P4"),
};

// Full-width letters, digits and punctuation fold to ASCII, case is ignored, and blanks including
// U+3000 split words; every word must be found whole within one of number, time, customer, project
// or model.
const MatchCase match_cases[] = {
    {"EmptyMatchesAll", "", {"20261212-154938", "20261130-080000", "20251201-120000"}},
    {"BlanksMatchAll", " \u3000 ", {"20261212-154938", "20261130-080000", "20251201-120000"}},
    {"FullWidthQuery", "ＳＨＥＮ", {"20261212-154938", "20251201-120000"}},
    {"CaseIgnored", "sz", {"20261130-080000"}},
    {"FullWidthDate", "２０２６－１２", {"20261212-154938"}},
    {"MonthOfTheYear", "2026-12", {"20261212-154938"}},
    {"PartOfTheNumber", "1201-12", {"20251201-120000"}},
    {"Model", "p2.5", {"20261130-080000"}},
    {"ModelWithFullWidthSemicolon", "p3;p4", {"20251201-120000"}},
    {"TwoWordsInTwoFields", "shen 大厅", {"20261212-154938"}},
    {"IdeographicSpaceSeparates", "光电\u3000p10", {"20261212-154938"}},
    {"EveryWordMustBeFound", "shen 门头", {}},
    {"NotAcrossTwoFields", "光电大厅", {}},
    {"ContactNotSearched", "王五", {}},
    {"NoMatch", "深圳", {}},
};

class QuoteLogSearch : public testing::TestWithParam<MatchCase> {};

TEST_P(QuoteLogSearch, FindsEveryWordInTheSearchedFields) {
    std::vector<std::string> found;
    for (const QuoteLogRecord& record : searched) {
        // Records are visited in order, so the found list must match exactly, order included.
        if (quote_log_record_matches(record, GetParam().query)) {
            found.push_back(record.number);
        }
    }
    EXPECT_EQ(found, GetParam().found);
}

// names_from makes each case's label its instance name.
INSTANTIATE_TEST_SUITE_P(Queries, QuoteLogSearch, testing::ValuesIn(match_cases),
                         test::names_from(&MatchCase::label));

}  // namespace
}  // namespace pixtallo::documents
