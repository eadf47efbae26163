// pixtallo-quote --batch on files as Chinese offices have them, run as a child process: GBK and
// GB18030 sheets, every input row in its place in the full form, and the rows' problems and
// warnings in the output itself.

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "quote_program.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::quote {
namespace {

using test::ProgramResult;
using test::run;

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
         std::string(17, ',') + "本行不是有效的 GB18030（GBK）文字\r\n",
     ":1: column 'customer' is not an input field; passed through\n: " + notice +
         ":3: row is not valid GB18030 (GBK)\n",
     1},
    {"Utf8ThenAGbkRow",
     "customer,preset,width,height,price\n甲公司,P10-4090,5.2,2.1,2800\n" + gbk_company_b +
         ",P10-4090,5.2,2.1,2800\n",
     "customer,preset,width,height,price," + results_and_figures +
         "\r\n甲公司,P10-4090,5.2,2.1,2800," + worked_results + ",\r\n,,,,," +
         std::string(17, ',') + "本行不是有效的 UTF-8 文字\r\n",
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
    EXPECT_EQ(result.out,
              "客户,preset,长,height,报价," + results_and_figures + "\r\n" +
                  "甲,P10-4090,5.2,2.1,2800," + worked_results + ",\r\n" + "乙,按钮99,1,1,1" +
                  empty_results + "未知型号 '按钮99'\r\n" + "丙,P10-4090,5.2,2.1," + empty_results +
                  "本行有 4 个单元格，表头有 5 个\r\n" + ",,,," + empty_results +
                  "右引号后还有文字\r\n" +
                  "戊,P10-4090,5.2,2.1,\"1,850\",16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,11.232," +
                  "512×208,5200,26,11.23,100.0%,壹拾壹元贰角叁分,\"报价 '1,850' 读作 1\"\r\n" +
                  "己,p16-3590,'-1,,2800,-3,0,-0.698,0.07,-0.04886,0,0,-0.768,0,0,-136.808,,,,,,," +
                  "长 -1 米不足一块单元板；高 0 米不足一块单元板\r\n" + ",,,," + empty_results +
                  "本行不是有效的 UTF-8 文字\r\n");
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
    EXPECT_EQ(lines[1], R"({"line": 3, "客户": "乙", "problem": "未知型号 '按钮99'"})");
    EXPECT_EQ(lines[2],
              R"({"line": 4, "客户": "丙", "problem": "本行有 4 个单元格，表头有 5 个"})");
    EXPECT_EQ(lines[3], R"({"line": 5, "客户": "", "problem": "右引号后还有文字"})");
    EXPECT_TRUE(lines[4].ends_with("\"warnings\": [\"报价 '1,850' 读作 1\"]}"));
    EXPECT_TRUE(
        lines[5].ends_with("\"quote\": null, \"quote_problem\": \"不足一块单元板\", "
                           "\"warnings\": [\"长 -1 米不足一块单元板\", "
                           "\"高 0 米不足一块单元板\"]}"));
    EXPECT_EQ(lines[6], R"({"line": 8, "客户": "", "problem": "本行不是有效的 UTF-8 文字"})");
}

// A costing line out of range leaves no quote though 成本 and 总价 are in range: 208 modules at
// 1e10 are 2.08e12 yuan, cancelled in 成本 by 其它费用.
TEST(BatchInPlace, CostingLineOutOfRangeGivesNoFigures) {
    const std::string input = "preset,长,高,板单价,其它费用\nP10-4090,5.2,2.1,1e10,-2.08e12\n";
    const ProgramResult csv = run({"--batch", "--quiet"}, input);
    EXPECT_EQ(csv.exit_code, 0);
    EXPECT_TRUE(
        csv.out.ends_with("\r\nP10-4090,5.2,2.1,1e10,'-2.08e12,"
                          "16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,0,,,,,,,\r\n"))
        << csv.out;
    const ProgramResult json = run({"--batch", "--quiet", "--format", "json"}, input);
    EXPECT_NE(json.out.find(R"("quote": null, "quote_problem": "金额超出范围")"),
              std::string::npos);
}

// --classic writes what it always did: bad rows left out, no 问题; only a typed cell that would
// run as a formula gets its apostrophe, as in the full form.
TEST(BatchInPlace, ClassicLeavesBadRowsOut) {
    const ProgramResult result = run({"--batch", "--quiet", "--classic"}, rows_good_and_bad);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out,
              "客户,preset,长,height,报价,板长,板高,整屏长,整屏高,整屏面积,电源块数,单元板,边框长,"
              "边框高,成本,总价\r\n"
              "甲,P10-4090,5.2,2.1,2800,16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,31449.6\r\n"
              "戊,P10-4090,5.2,2.1,\"1,850\",16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,11.232\r\n"
              "己,p16-3590,'-1,,2800,-3,0,-0.698,0.07,-0.04886,0,0,-0.768,0,0,-136.808\r\n");
}

// A header copied from the window's labels, in any of the ways an office sheet writes them, quotes
// the worked example as the window does.
TEST(BatchHeaders, TheWindowsLabelsNameTheFields) {
    const std::string headers[] = {
        "客户,型号,屏长(米):,屏高(米):,控制卡单价:,单元板单价:,电源单价:,边框单价:,"
        "C、其它成本费用(元)：,D、整屏给客户报价:",
        "客户,型号,屏长（米）,屏高（米）,控制卡单价,单元板单价,电源单价,边框单价,其它成本费用,"
        "整屏给客户报价",
        "客户,型号,屏长：,屏高：,控制卡单价：,单元板单价：,电源单价：,边框单价：,C、其它成本费用：,"
        "D、整屏给客户报价：",
    };
    const std::string row = "甲,P10-4090,5.2,2.1,1500,95,75,30,500,2800";
    for (const std::string& header : headers) {
        const ProgramResult result = run({"--batch", "--quiet"}, header + "\n" + row + "\n");
        EXPECT_EQ(result.exit_code, 0) << header;
        EXPECT_EQ(result.err, "") << header;
        EXPECT_EQ(result.out, header + "," + results_and_figures + "\r\n" + row +
                                  ",16,13,5.2,2.16,11.232,26,208,5.12,2.08,24142,31449.6,"
                                  "512×208,5200,26,7307.60,23.2%,叁万壹仟肆佰肆拾玖元陆角整,\r\n");
    }
}

// Without a column for 长 or 高 every row would be quoted as nothing: the file is refused, the
// headers found named, and no row written in any form.
TEST(BatchHeaders, NoColumnForASizeStopsBeforeAnyRow) {
    const std::pair<std::string, std::string> cases[] = {
        {"客户,型号,屏长(毫米),高\n甲,P10-4090,5200,2.1\n",
         "pixtallo-quote: <stdin>:1: no column for 长 (width); the header has '客户', '型号', "
         "'屏长(毫米)', '高'\n"},
        {"preset,width\nP10-4090,5.2\n",
         "pixtallo-quote: <stdin>:1: no column for 高 (height); the header has 'preset', "
         "'width'\n"},
    };
    for (const auto& [input, err] : cases) {
        for (const auto* form : {"--classic", "--bom", "--format=json"}) {
            const ProgramResult result = run({"--batch", form}, input);
            EXPECT_EQ(result.exit_code, 1) << form;
            EXPECT_EQ(result.out, "") << form;
            EXPECT_EQ(result.err, err) << form;
        }
    }
}

// Cells people typed come out as text a spreadsheet never runs, in both CSV forms: a cell that
// begins with =, +, -, @, a tab or a CR gets an apostrophe. The program's own figures, negative
// or not, stay numbers; JSON is no spreadsheet and keeps the cells as they are.
TEST(BatchOutput, TypedCellsNeverBecomeFormulas) {
    const std::string input =
        "客户,preset,长,高,其它费用,备注\n"
        "\"=HYPERLINK(\"\"http://x\"\",\"\"点我\"\")\",P10-4090,5.2,2.1,-500,@SUM(A1)\n"
        "\"\tx\",P10-4090,5.2,2.1,+1,\"\r=1+1\"\n"
        "-甲,P5-3590,1,1,1,\n";
    const std::string typed_cells[] = {
        "\"'=HYPERLINK(\"\"http://x\"\",\"\"点我\"\")\",P10-4090,5.2,2.1,'-500,'@SUM(A1),",
        "'\tx,P10-4090,5.2,2.1,'+1,\"'\r=1+1\",",
        "'-甲,P5-3590,1,1,1,,",
    };
    const ProgramResult full = run({"--batch", "--quiet"}, input);
    const ProgramResult classic = run({"--batch", "--quiet", "--classic"}, input);
    for (const std::string& typed : typed_cells) {
        EXPECT_NE(full.out.find("\r\n" + typed), std::string::npos) << typed << "\n" << full.out;
    }
    EXPECT_NE(classic.out.find("\r\n" + typed_cells[0]), std::string::npos) << classic.out;
    EXPECT_NE(classic.out.find("\r\n" + typed_cells[1]), std::string::npos) << classic.out;
    // 成本 of 其它费用 -500 alone is the program's own: a number.
    EXPECT_NE(full.out.find(",5.12,2.08,-500,0,"), std::string::npos) << full.out;

    const ProgramResult json = run({"--batch", "--quiet", "--format", "json"}, input);
    EXPECT_NE(json.out.find(R"json("客户": "=HYPERLINK(\"http://x\",\"点我\")")json"),
              std::string::npos)
        << json.out;
}

// What office staff read in 问题 is Chinese, whatever went wrong; standard error stays English.
TEST(BatchInPlace, ProblemsAreInChinese) {
    const std::string input = "preset,长,高,报价\nP5-3590,1,1,1\nP10-4090,0.2,2.1,2800\n";
    const ProgramResult result = run({"--batch"}, input);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.out.find(",未知型号 'P5-3590'，是否为 5.0-3590？\r\n"), std::string::npos)
        << result.out;
    EXPECT_TRUE(result.out.ends_with(",,,,,,,长 0.2 米不足一块单元板\r\n")) << result.out;
    EXPECT_EQ(result.err,
              "pixtallo-quote: <stdin>:2: unknown preset 'P5-3590'; did you mean 5.0-3590?\n");
}

}  // namespace
}  // namespace pixtallo::app::quote
