// pixtallo-quote --batch on files as Chinese offices have them, run as a child process: GBK and
// GB18030 sheets, every input row in its place in the full form, and the rows' problems and
// warnings in the output itself.

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "run_program.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::quote {
namespace {

using test::ProgramResult;

ProgramResult run(const std::vector<std::string>& args, std::string_view input = {}) {
    return test::run_program(PIXTALLO_QUOTE_PROGRAM, args, input);
}

const std::string results_and_figures =
    "板长,板高,整屏长,整屏高,整屏面积,电源块数,单元板,边框长,边框高,成本,总价,"
    "分辨率,最大功率瓦,电源订货数,毛利,毛利率,总价大写,问题";
// The worked example's request (5.2 x 2.1 m, 2800 a square metre, no prices) quoted with P10-4090.
const std::string worked_results =
    "16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,31449.6,"
    "512×208,5200,26,31449.60,100.0%,叁万壹仟肆佰肆拾玖元陆角整";
const std::string notice = "read as GB18030 (GBK); save as 'CSV UTF-8' to avoid this\n";

// GBK bytes as Python's gb18030 codec writes them.
const std::string gbk_customer = "\xBF\xCD\xBB\xA7";           // 客户
const std::string gbk_model = "\xD0\xCD\xBA\xC5";              // 型号
const std::string gbk_width = "\xB3\xA4";                      // 长
const std::string gbk_height = "\xB8\xDF";                     // 高
const std::string gbk_price = "\xB1\xA8\xBC\xDB";              // 报价
const std::string gbk_company_a = "\xBC\xD7\xB9\xAB\xCB\xBE";  // 甲公司
const std::string gbk_company_b = "\xD2\xD2\xB9\xAB\xCB\xBE";  // 乙公司

struct EncodingCase {
    const char* name;
    std::string input;
    std::string out;  // the whole output
    std::string err;  // each line after "pixtallo-quote: <stdin>"
    int exit_code;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

// `count` rows of the worked example for customer "ascii", as they go in or come out.
std::string ascii_rows(int count, bool quoted) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows += "ascii,P10-4090,5.2,2.1,2800";
        rows += quoted ? "," + worked_results + ",\r\n" : "\n";
    }
    return rows;
}

const EncodingCase encoding_cases[] = {
    {"GbkWithChineseHeaders",
     gbk_customer + "," + gbk_model + "," + gbk_width + "," + gbk_height + "," + gbk_price +
         "\r\n" + gbk_company_a + ",P10-4090,5.2,2.1,2800\r\n",
     "客户,型号,长,高,报价," + results_and_figures + "\r\n甲公司,P10-4090,5.2,2.1,2800," +
         worked_results + ",\r\n",
     ": " + notice + ":1: column '客户' is not an input field; passed through\n", 0},
    // Past the first 64 KiB the reader takes in.
    {"Utf8WhoseFirstNonAsciiLineComesLate",
     "customer,preset,width,height,price\n" + ascii_rows(3000, false) +
         "乙公司,P10-4090,5.2,2.1,2800\n",
     "customer,preset,width,height,price," + results_and_figures + "\r\n" + ascii_rows(3000, true) +
         "乙公司,P10-4090,5.2,2.1,2800," + worked_results + ",\r\n",
     ":1: column 'customer' is not an input field; passed through\n", 0},
    {"GbkThenAUtf8Row",
     "customer,preset,width,height,price\n" + gbk_company_a + ",P10-4090,5.2,2.1,2800\n" +
         "甲,P10-4090,5.2,2.1,2800\n",
     "customer,preset,width,height,price," + results_and_figures +
         "\r\n甲公司,P10-4090,5.2,2.1,2800," + worked_results + ",\r\n,,,,," +
         std::string(17, ',') + "row is not valid GB18030 (GBK)\r\n",
     ":1: column 'customer' is not an input field; passed through\n: " + notice +
         ":3: row is not valid GB18030 (GBK)\n",
     1},
    {"Utf8ThenAGbkRow",
     "customer,preset,width,height,price\n甲公司,P10-4090,5.2,2.1,2800\n" + gbk_company_b +
         ",P10-4090,5.2,2.1,2800\n",
     "customer,preset,width,height,price," + results_and_figures +
         "\r\n甲公司,P10-4090,5.2,2.1,2800," + worked_results + ",\r\n,,,,," +
         std::string(17, ',') + "row is not valid UTF-8\r\n",
     ":1: column 'customer' is not an input field; passed through\n:3: row is not valid UTF-8\n",
     1},
};

class BatchEncoding : public testing::TestWithParam<EncodingCase> {};

// Through standard input and through a file alike; the output is UTF-8 whatever came in.
TEST_P(BatchEncoding, ReadsUtf8OrGb18030AndWritesUtf8) {
    const EncodingCase& c = GetParam();
    const std::string path =
        testing::TempDir() + "pixtallo_batch_" + std::to_string(::getpid()) + "_" + c.name + ".csv";
    std::ofstream(path, std::ios::binary) << c.input;
    for (const auto& [args, source] :
         {std::pair<std::vector<std::string>, std::string>{{"--batch"}, "<stdin>"},
          {{"--batch", path}, path}}) {
        const ProgramResult result = run(args, c.input);
        EXPECT_EQ(result.exit_code, c.exit_code) << source;
        EXPECT_TRUE(text::is_valid_utf8(result.out));
        EXPECT_EQ(result.out, c.out) << source;
        std::string expected_err;
        for (std::size_t begin = 0, end; (end = c.err.find('\n', begin)) != std::string::npos;
             begin = end + 1) {
            expected_err += "pixtallo-quote: " + source + c.err.substr(begin, end - begin + 1);
        }
        EXPECT_EQ(result.err, expected_err) << source;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BatchEncoding, testing::ValuesIn(encoding_cases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(BatchEncoding, GbkCellsUnderAnEnglishHeaderComeOutInUtf8) {
    const ProgramResult result =
        run({"--batch", "--quiet"}, "client,preset,width,height,price\r\n" + gbk_company_a +
                                        ",P10-4090,5.2,2.1,2800\r\n" + gbk_company_b +
                                        ",P10-4090,5.2,2.1,2800\r\n");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "client,preset,width,height,price," + results_and_figures + "\r\n" +
                              "甲公司,P10-4090,5.2,2.1,2800," + worked_results + ",\r\n" +
                              "乙公司,P10-4090,5.2,2.1,2800," + worked_results + ",\r\n");
}

// Bad rows of every kind between good ones, a row without a quote and a misread field.
const std::string rows_good_and_bad =
    "\xEF\xBB\xBF客户,preset,长,height,报价\r\n"  // 1
    "甲,P10-4090,5.2,2.1,2800\r\n"                // 2
    "乙,按钮99,1,1,1\r\n"                         // 3
    "丙,P10-4090,5.2,2.1\r\n"                     // 4
    "丁,\"P10-4090\"x,1,2,3\r\n"                  // 5
    "戊,P10-4090,5.2,2.1,\"1,850\"\r\n"           // 6
    "己,p16-3590,-1,,2800\r\n"                    // 7
    "庚,按钮1,\xFF,1,1\r\n";                      // 8

TEST(BatchInPlace, FullCsvKeepsEveryRowWithItsProblem) {
    const ProgramResult result = run({"--batch"}, rows_good_and_bad);
    EXPECT_EQ(result.exit_code, 1);
    // A bad row's 17 empty result and figure cells and the comma before its 问题.
    const std::string empty_results(18, ',');
    EXPECT_EQ(
        result.out,
        "客户,preset,长,height,报价," + results_and_figures + "\r\n" + "甲,P10-4090,5.2,2.1,2800," +
            worked_results + ",\r\n" + "乙,按钮99,1,1,1" + empty_results +
            "unknown preset '按钮99'\r\n" + "丙,P10-4090,5.2,2.1," + empty_results +
            "\"row has 4 cells, the header has 5\"\r\n" + ",,,," + empty_results +
            "text after a closing quote\r\n" +
            "戊,P10-4090,5.2,2.1,\"1,850\",16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,11.232," +
            "512×208,5200,26,11.23,100.0%,壹拾壹元贰角叁分,\"报价 '1,850' 读作 1\"\r\n" +
            "己,p16-3590,-1,,2800,-3,0,-0.698,0.07,-0.04886,0,0,-0.768,0,0,-136.808,,,,,,,\r\n" +
            ",,,," + empty_results + "row is not valid UTF-8\r\n");
    // Still named on standard error, with their lines.
    EXPECT_EQ(result.err,
              "pixtallo-quote: <stdin>:1: column '客户' is not an input field; passed through\n"
              "pixtallo-quote: <stdin>:3: unknown preset '按钮99'\n"
              "pixtallo-quote: <stdin>:4: row has 4 cells, the header has 5\n"
              "pixtallo-quote: <stdin>:5: text after a closing quote\n"
              "pixtallo-quote: <stdin>:6: column 5 (报价): '1,850' read as 1\n"
              "pixtallo-quote: <stdin>:8: row is not valid UTF-8\n");
    // --quiet silences the warning on standard error only.
    const ProgramResult quiet = run({"--batch", "--quiet"}, rows_good_and_bad);
    EXPECT_EQ(quiet.out, result.out);
    EXPECT_EQ(quiet.exit_code, 1);
}

TEST(BatchInPlace, JsonLinesGiveEveryRowItsProblemOrWarnings) {
    const ProgramResult result = run({"--batch", "--quiet", "--format", "json"}, rows_good_and_bad);
    EXPECT_EQ(result.exit_code, 1);
    std::vector<std::string> lines;
    for (std::size_t begin = 0, end; (end = result.out.find('\n', begin)) != std::string::npos;
         begin = end + 1) {
        lines.push_back(result.out.substr(begin, end - begin));
    }
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(lines[0].starts_with("{\"line\": 2, \"客户\": \"甲\", \"preset\": "));
    EXPECT_TRUE(lines[0].ends_with("\"warnings\": []}"));
    EXPECT_EQ(lines[1], R"({"line": 3, "客户": "乙", "problem": "unknown preset '按钮99'"})");
    EXPECT_EQ(lines[2],
              R"({"line": 4, "客户": "丙", "problem": "row has 4 cells, the header has 5"})");
    EXPECT_EQ(lines[3], R"({"line": 5, "客户": "", "problem": "text after a closing quote"})");
    EXPECT_TRUE(lines[4].ends_with("\"warnings\": [\"报价 '1,850' 读作 1\"]}"));
    EXPECT_TRUE(lines[5].ends_with(
        "\"quote\": null, \"quote_problem\": \"不足一块单元板\", \"warnings\": []}"));
    EXPECT_EQ(lines[6], R"({"line": 8, "客户": "", "problem": "row is not valid UTF-8"})");
}

// A costing line out of range leaves no quote though 成本 and 总价 are in range: 208 modules at
// 1e10 are 2.08e12 yuan, cancelled in 成本 by 其它费用.
TEST(BatchInPlace, CostingLineOutOfRangeGivesNoFigures) {
    const std::string input = "preset,长,高,板单价,其它费用\nP10-4090,5.2,2.1,1e10,-2.08e12\n";
    const ProgramResult csv = run({"--batch", "--quiet"}, input);
    EXPECT_EQ(csv.exit_code, 0);
    EXPECT_TRUE(
        csv.out.ends_with("\r\nP10-4090,5.2,2.1,1e10,-2.08e12,"
                          "16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,0,,,,,,,\r\n"))
        << csv.out;
    const ProgramResult json = run({"--batch", "--quiet", "--format", "json"}, input);
    EXPECT_NE(json.out.find(R"("quote": null, "quote_problem": "金额超出范围")"),
              std::string::npos);
}

// --classic writes exactly what it always did: bad rows left out, no 问题.
TEST(BatchInPlace, ClassicLeavesBadRowsOut) {
    const ProgramResult result = run({"--batch", "--quiet", "--classic"}, rows_good_and_bad);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out,
              "客户,preset,长,height,报价,板长,板高,整屏长,整屏高,整屏面积,电源块数,单元板,边框长,"
              "边框高,成本,总价\r\n"
              "甲,P10-4090,5.2,2.1,2800,16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,31449.6\r\n"
              "戊,P10-4090,5.2,2.1,\"1,850\",16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,11.232\r\n"
              "己,p16-3590,-1,,2800,-3,0,-0.698,0.07,-0.04886,0,0,-0.768,0,0,-136.808\r\n");
}

}  // namespace
}  // namespace pixtallo::app::quote
