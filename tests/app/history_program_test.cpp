// pixtallo-quote --history: a log re-saved in GBK, searched with full-width text, written as each
// format; run as a child process.

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "quote_program.hpp"
#include "text/gb18030.hpp"

namespace pixtallo::app::quote {
namespace {

using test::ProgramResult;
using test::run;

const std::string log_header =
    "编号,时间,类别,客户,项目,联系人,电话,型号,长,高,整屏长,整屏高,面积,单价,屏体,附加,合计,"
    "税率,含税合计,成本,毛利,毛利率,文件,修订自\r\n";

// Three rows, the newest in the middle; the first with tax, the last revising it.
const std::string log_rows =
    "20261201-090000,2026-12-01 09:00:00,报价单,Shenzhen 光电,大厅屏,李经理,"
    "\"=\"\"0755-1234\"\"\",P10 4090边框,5.2,2.1,5.2,2.16,11.232,2800,31449.60,0.00,31449.60,13%,"
    "35538.05,24142.00,7307.60,23.2%,报价单-20261201-090000-Shenzhen 光电.html,\r\n"
    "20261212-154938,2026-12-12 15:49:38,成本明细,'=SUM(1),门头,,,P3,,,,,,,100.00,0.00,100.00,,"
    "100.00,80.00,20.00,20.0%,a.html,\r\n"
    "20261202-100000,2026-12-02 10:00:00,报价单,shenyang,\"二期,\"\"东\"\"\",,,P4,,,,,,,"
    "200.00,0.00,200.00,,200.00,150.00,50.00,25.0%,b.html,20261201-090000\r\n";

class HistoryProgram : public testing::Test {
  protected:
    void SetUp() override {
        std::string gbk;
        ASSERT_TRUE(text::append_gb18030(gbk, log_header + log_rows));
        std::ofstream(log_, std::ios::binary) << gbk;
    }
    void TearDown() override { std::remove(log_.c_str()); }

    ProgramResult history(std::vector<std::string> more) {
        std::vector<std::string> args = {"--history", "--log", log_};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }

    const std::string log_ =
        ::testing::TempDir() + "pixtallo_history_" + std::to_string(::getpid()) + ".csv";
};

TEST_F(HistoryProgram, TextIsATableOfTheMatchesNewestFirst) {
    const ProgramResult result = history({"ＳＨＥＮ"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(
        result.out,
        "时间                 编号             类别    客户           项目       型号          "
        "含税合计  毛利率  文件\n"
        "2026-12-02 10:00:00  20261202-100000  报价单  shenyang       二期,\"东\"  P4        "
        "      200.00   25.0%  b.html\n"
        "2026-12-01 09:00:00  20261201-090000  报价单  Shenzhen 光电  大厅屏     P10 4090边框"
        "  35538.05   23.2%  报价单-20261201-090000-Shenzhen 光电.html\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(HistoryProgram, CsvHasTheByteOrderMarkAndGuardsTypedTexts) {
    const ProgramResult result = history({"--format", "csv", "２０２６－１２－１２"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out,
              "\xEF\xBB\xBF时间,编号,类别,客户,项目,联系人,电话,型号,含税合计,毛利率,文件,修订自\r\n"
              "2026-12-12 15:49:38,20261212-154938,成本明细,'=SUM(1),门头,,,P3,100.00,20.0%,a.html,"
              "\r\n");
}

TEST_F(HistoryProgram, JsonIsAnArrayOfTheRows) {
    const ProgramResult result = history({"--format", "json", "shen 二期"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out,
              "[\n  {\n    \"时间\": \"2026-12-02 10:00:00\",\n    \"编号\": \"20261202-100000\",\n"
              "    \"类别\": \"报价单\",\n    \"客户\": \"shenyang\",\n    \"项目\": "
              "\"二期,\\\"东\\\"\",\n"
              "    \"联系人\": \"\",\n    \"电话\": \"\",\n    \"型号\": \"P4\",\n"
              "    \"含税合计\": \"200.00\",\n    \"毛利率\": \"25.0%\",\n    \"文件\": \"b.html\",\n"
              "    \"修订自\": \"20261201-090000\"\n  }\n]\n");
}

TEST_F(HistoryProgram, NoMatchIsAnEmptyListAndSuccess) {
    const ProgramResult json = history({"--format", "json", "深圳"});
    EXPECT_EQ(json.exit_code, 0);
    EXPECT_EQ(json.out, "[]\n");
    const ProgramResult text = history({"深圳"});
    EXPECT_EQ(text.exit_code, 0);
    EXPECT_EQ(text.out, "时间  编号  类别  客户  项目  型号  含税合计  毛利率  文件\n");
    EXPECT_EQ(text.err, "pixtallo-quote: 没有符合的报价记录。\n");
}

TEST(HistoryProgramErrors, AMissingLogFailsAndABadCombinationIsAUsageError) {
    const ProgramResult missing = run({"--history", "--log", "/nonexistent/报价记录.csv"});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_EQ(missing.err, "pixtallo-quote: /nonexistent/报价记录.csv: no such file\n");
    const ProgramResult usage = run({"--history", "--preset", "P10-4090"});
    EXPECT_EQ(usage.exit_code, 2);
    EXPECT_EQ(usage.out, "");
}

}  // namespace
}  // namespace pixtallo::app::quote
