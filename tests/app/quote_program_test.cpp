// The real pixtallo-quote program, run as a child process.

#include "quote_program.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <sstream>
#include <unistd.h>

#include "engine/presets.hpp"
#include "text/display_width.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::quote {
namespace {

using test::ProgramResult;
using test::run;
using test::Stdout;
using test::temp_path;
using test::with;
using test::write_temp_file;

// Cuts the output into lines that each end in line_end and drops the ends: "a\nb\n" with "\n"
// gives {"a", "b"}. Output whose last line lacks its end, such as "a\nb", fails the expectation,
// and that unfinished tail is not returned.
std::vector<std::string> split(const std::string& text, std::string_view line_end) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    // Each search starts just after the previous end, so "\r\n" is matched whole, and a lone "\n"
    // inside a CSV cell stays part of its row.
    for (std::size_t end; (end = text.find(line_end, begin)) != std::string::npos;) {
        lines.push_back(text.substr(begin, end - begin));
        begin = end + line_end.size();
    }
    EXPECT_EQ(begin, text.size()) << "output does not end in a line end";
    return lines;
}

// The blank-separated words of a line, joined by commas.
std::string words(const std::string& line) {
    // Extraction with >> skips any run of blanks, so "P10-4090   16  13" becomes "P10-4090,16,13"
    // whatever the alignment padding.
    std::istringstream in(line);
    std::string joined;
    for (std::string word; in >> word;) {
        joined += joined.empty() ? word : "," + word;
    }
    return joined;
}

// The shared request as option and value pairs; changed() relies on each value directly following
// its option. With 报价 2800 the worked total is 2800 × 11.232 = 31449.6.
const std::vector<std::string> request = {
    "--width",        "5.2", "--height",      "2.1", "--card",  "1500", "--psu-price", "75",
    "--module-price", "95",  "--frame-price", "30",  "--other", "500",  "--price",     "2800"};

// The CSV heading of one quote: the preset's key, button and caption, the eight typed fields, then
// result_columns.
const std::string csv_columns =
    "preset,button,caption,长,高,控制卡,板单价,电源单价,边框单价,其它费用,报价,"
    "板长,板高,整屏长,整屏高,整屏面积,电源块数,单元板,边框长,边框高,成本,总价";
// The eleven results, in the order the text table, CSV and batch rows all print them.
const std::string result_columns =
    "板长,板高,整屏长,整屏高,整屏面积,电源块数,单元板,边框长,边框高,成本,总价";

TEST(QuoteProgram, WorkedExampleAsText) {
    // The preset is chosen by its button text, and the first output line shows that 按钮1 is
    // P10-4090.
    const ProgramResult result = run(with({"--preset", "按钮1"}, request));
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = split(result.out, "\n");
    // The caption, one more line, then the 22 labelled or blank lines checked below: 24 in all.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "P10 4090边框 (P10-4090, 按钮1)");

    // Label, then the value starting at one display column shared by all lines.
    const std::pair<std::string, std::string> expected[] = {
        {"屏长(米):", "5.2"},
        {"屏高(米):", "2.1"},
        {"控制卡单价:", "1500"},
        {"单元板单价:", "95"},
        {"电源单价:", "75"},
        {"边框单价:", "30"},
        {"C、其它成本费用(元)：", "500"},
        {"D、整屏给客户报价:", "2800"},
        {"", ""},
        {"单元板长(块)", "16"},
        {"单元板高(块)", "13"},
        {"整屏长(米)", "5.2"},
        {"整屏高(米)", "2.16"},
        {"面积(平方)", "11.232"},
        {"电源(块数)", "26"},
        {"单元板(张)", "208"},
        {"边框长(米)", "5.12"},
        {"边框高(米)", "2.08"},
        {"成本约(元):", "24142"},
        {"工程总价(元):", "31449.6"},
        {"", ""},
        {"外框尺寸", "5.2 × 2.16 米"},
    };
    // Set from the first labelled line; every later line must put its value at that same display
    // column.
    std::optional<std::size_t> value_column;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The offset of two skips the caption and the line after it.
        const std::string& line = lines[i + 2];
        const auto& [label, value] = expected[i];
        if (label.empty()) {
            EXPECT_EQ(line, "");
            continue;
        }
        ASSERT_TRUE(line.starts_with(label) && line.ends_with(value)) << line;
        // The bytes between label and value must all be ASCII spaces, the padding that aligns the
        // values.
        const std::string gap =
            line.substr(label.size(), line.size() - label.size() - value.size());
        EXPECT_EQ(gap.find_first_not_of(' '), std::string::npos) << line;
        // The label is measured with display_width, not in bytes, because the alignment is of what
        // is seen; the gap's spaces each take one column.
        const std::size_t column = text::display_width(label) + gap.size();
        EXPECT_EQ(column, value_column.value_or(column)) << line;
        value_column = column;
    }
}

TEST(QuoteProgram, WorkedExampleAsCsvAndJson) {
    // Exact outputs. CSV ends each row in "\r\n". JSON writes every number as a string and carries
    // the whole quote, with money also in cents (总价分 3144960 for 31449.6).
    const std::pair<std::string, std::string> cases[] = {
        {"csv", csv_columns + "\r\n" +
                    "P10-4090,按钮1,P10 4090边框,5.2,2.1,1500,95,75,30,500,2800,"
                    "16,13,5.2,2.16,11.232,26,208,5.12,2.08,24142,31449.6\r\n"},
        {"json", R"({
  "preset": {"key": "P10-4090", "button": "按钮1", "caption": "P10 4090边框"},
  "inputs": {
    "长": "5.2",
    "高": "2.1",
    "控制卡": "1500",
    "板单价": "95",
    "电源单价": "75",
    "边框单价": "30",
    "其它费用": "500",
    "报价": "2800"
  },
  "results": {
    "板长": "16",
    "板高": "13",
    "整屏长": "5.2",
    "整屏高": "2.16",
    "整屏面积": "11.232",
    "电源块数": "26",
    "单元板": "208",
    "边框长": "5.12",
    "边框高": "2.08",
    "成本": "24142",
    "总价": "31449.6"
  },
  "quote": {
    "分辨率": "512×208",
    "最大功率瓦": "5200",
    "电源订货数": "26",
    "总价分": "3144960",
    "成本分": "2414200",
    "毛利": "7307.60",
    "毛利率": "23.2%",
    "总价大写": "叁万壹仟肆佰肆拾玖元陆角整",
    "客户": "",
    "项目": "",
    "联系人": "",
    "电话": "",
    "附加": [],
    "屏": [
      {
        "名称": "",
        "型号": "P10-4090",
        "板长": "16",
        "板高": "13",
        "整屏长": "5.2",
        "整屏高": "2.16",
        "整屏面积": "11.232",
        "电源块数": "26",
        "单元板": "208",
        "边框长": "5.12",
        "边框高": "2.08",
        "成本": "24142",
        "总价": "31449.6",
        "总价分": "3144960",
        "成本分": "2414200"
      }
    ],
    "明细": [],
    "合计分": "3144960",
    "税率": "",
    "税额分": "0",
    "含税合计分": "3144960",
    "应付大写": "叁万壹仟肆佰肆拾玖元陆角整"
  }
}
)"},
    };
    for (const auto& [format, output] : cases) {
        // The preset is selected by its lowercase key in the --option=value form, yet both outputs
        // show the key P10-4090 and its button 按钮1.
        const ProgramResult result = run(with({"--preset=p10-4090", "--format", format}, request));
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(result.out, output);
    }
}

// The request with one option's value replaced.
std::vector<std::string> changed(std::vector<std::string> args, const std::string& option,
                                 const std::string& value) {
    // Only the option's first occurrence is changed; the element right after it is replaced.
    const auto at = std::find(args.begin(), args.end(), option);
    // An absent option fails the test and leaves the arguments as they were.
    EXPECT_NE(at, args.end()) << option;
    if (at != args.end()) {
        at[1] = value;
    }
    return args;
}

// What a Python program reading the JSON on its standard input prints; the output must parse.
std::string python_reads_json(const std::string& json, const std::string& program) {
#ifdef PIXTALLO_PYTHON
    // Runs the interpreter with -c, after prefixing the program with code that loads standard
    // input into d. A non-zero exit, such as a JSON parse error, fails the test and shows the
    // JSON.
    const ProgramResult result = test::run_program(
        PIXTALLO_PYTHON, {"-c", "import json, sys\nd = json.load(sys.stdin)\n" + program}, json);
    EXPECT_EQ(result.exit_code, 0) << result.err << json;
    return result.out;
#else
    (void)json;
    (void)program;
    // Without an interpreter the result is empty; callers check have_python() first.
    return {};
#endif
}

// True when the build names a Python interpreter. Tests that need one either skip or leave out the
// Python check.
bool have_python() {
#ifdef PIXTALLO_PYTHON
    return true;
#else
    return false;
#endif
}

TEST(QuoteProgram, JsonQuoteIsNullWithTheReasonWhenThereIsNone) {
    // Each case changes one option so that no quote can be made: a screen smaller than one module,
    // or money out of range, including 1e400, beyond any double.
    const struct {
        std::string option, value, reason;
    } cases[] = {
        {"--height", "0.1", "不足一块单元板"},
        {"--width", "0", "不足一块单元板"},
        {"--price", "1e12", "金额超出范围"},
        {"--other", "1e400", "金额超出范围"},
    };
    for (const auto& [option, value, reason] : cases) {
        const ProgramResult result =
            run(with(changed(request, option, value), {"--preset", "按钮1", "--format", "json"}));
        ASSERT_EQ(result.exit_code, 0) << result.err;
        // The reason follows a null quote as the last member, right after the closing of the
        // object before it.
        EXPECT_NE(result.out.find("  },\n  \"quote\": null,\n  \"quote_problem\": \"" + reason +
                                  "\"\n}\n"),
                  std::string::npos)
            << result.out;
        if (have_python()) {
            // Python must read the null as None, which also proves the output parses as JSON.
            EXPECT_EQ(python_reads_json(result.out, "print(d['quote'], d['quote_problem'])"),
                      "None " + reason + "\n");
        }
    }
}

// The worked example for 甲公司 with three extra lines and 13 % tax, read back by Python.
TEST(QuoteProgram, JsonQuoteCarriesTheBuyerAndTheTotals) {
    if (!have_python()) {
        GTEST_SKIP() << "no Python to read the JSON";
    }
    // Extras add 3000 + 800 − 500 = 3300 yuan to the 31449.60 screen, so 合计分 is 3474960. Tax at 13
    // % is 451744.8 cents, printed as 451745, for 3926705 in all. 总价分 stays 3144960, while 毛利
    // rises by the extras from 7307.60 to 10607.60, which is 30.5 % of 34749.60.
    const ProgramResult result =
        run(with(request, {"--preset", "按钮1", "--format", "json", "--customer", "甲公司",
                           "--extra", "安装调试费=3000", "--extra", "运输费=800", "--extra",
                           "优惠=-500", "--tax-rate", "13"}));
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(python_reads_json(result.out,
                                "q = d['quote']; print(q['客户'], [(e['名称'], e['金额分']) for e in "
                                "q['附加']], q['合计分'], q['税率'], q['税额分'], q['含税合计分'], "
                                "q['应付大写'], q['总价分'], q['毛利'], q['毛利率'])"),
              "甲公司 [('安装调试费', '300000'), ('运输费', '80000'), ('优惠', '-50000')] 3474960 13 "
              "451745 3926705 叁万玖仟贰佰陆拾柒元零伍分 3144960 10607.60 30.5%\n");
    // A discount beyond the screen's price: no quote, and why.
    const ProgramResult beyond =
        run(with(request, {"--preset", "按钮1", "--format", "json", "--extra", "优惠=-40000"}));
    // A discount of 40000 leaves 31449.60 − 40000 = −8550.40, and the reason names that total.
    EXPECT_NE(beyond.out.find("\"quote\": null,\n  \"quote_problem\": \"合计为 -8550.40 元"),
              std::string::npos)
        << beyond.out;
}

// One quote names what the window would ask about, in every format, without changing its output
// or exit status; --quiet keeps standard error empty.
TEST(QuoteProgram, DoubtfulFieldsOfOneQuoteAreNamedOnStandardError) {
    // Four doubtful fields: a width of 5200 read as metres, a card price with a comma, and empty
    // 报价 and 板单价.
    const std::vector<std::string> doubtful = changed(
        changed(changed(changed(request, "--card", "1,500"), "--width", "5200"), "--price", ""),
        "--module-price", "");
    // The warnings come in the program's own order, not in the order the fields were changed here.
    const std::string expected =
        "pixtallo-quote: --width (长): 5200 m is probably millimetres typed as metres\n"
        "pixtallo-quote: --card (控制卡): '1,500' read as 1\n"
        "pixtallo-quote: --module-price (板单价): empty, so the cost leaves out the modules\n"
        "pixtallo-quote: --price (报价): no price, so the total is 0\n";
    // In each format the warnings go only to standard error, so standard output is the same with
    // and without --quiet.
    for (const char* format : {"text", "csv", "json", "html"}) {
        const std::vector<std::string> args = with(doubtful, {"--preset", "按钮1", "--format", format});
        const ProgramResult loud = run(args);
        const ProgramResult quiet = run(with(args, {"--quiet"}));
        EXPECT_EQ(loud.exit_code, 0) << format;
        EXPECT_EQ(loud.err, expected) << format;
        EXPECT_EQ(quiet.exit_code, 0) << format;
        EXPECT_EQ(quiet.err, "") << format;
        if (std::string_view(format) != "html") {  // a sheet's number is the time it was made
            EXPECT_EQ(quiet.out, loud.out) << format;
        }
    }
    EXPECT_EQ(run(with(request, {"--preset", "按钮1"})).err, "");  // the worked example is clean
}

// An ideographic space, as a Chinese input method types one, is as blank as an ASCII one: the
// empty 板单价 is named and the tax rate means no tax lines.
TEST(QuoteProgram, AnIdeographicSpaceIsBlank) {
    // Both runs use the same sheet options; only the blank character in 板单价 and --tax-rate
    // differs.
    const std::vector<std::string> sheet = {"--preset", "按钮1",      "--format",
                                            "json",     "--customer", "甲公司"};
    const ProgramResult ascii =
        run(with(with(changed(request, "--module-price", " "), sheet), {"--tax-rate", " "}));
    const ProgramResult ideographic = run(
        with(with(changed(request, "--module-price", "\u3000"), sheet), {"--tax-rate", "\u3000"}));
    ASSERT_EQ(ideographic.exit_code, 0) << ideographic.err;
    EXPECT_EQ(
        ideographic.err,
        "pixtallo-quote: --module-price (板单价): empty, so the cost leaves out the modules\n");
    // An ideographic space and an ASCII one produce the same warning.
    EXPECT_EQ(ideographic.err, ascii.err);
    // The same quote and totals; only the 板单价 echoed as typed differs.
    std::string out = ideographic.out;
    // The JSON echoes typed input, so the one member holding U+3000 is swapped for its ASCII twin
    // before the whole outputs are compared.
    const std::string typed = "\"板单价\": \"\u3000\"";
    ASSERT_NE(out.find(typed), std::string::npos) << out;
    out.replace(out.find(typed), typed.size(), "\"板单价\": \" \"");
    EXPECT_EQ(out, ascii.out);
}

TEST(QuoteProgram, AllPresetsJsonHasAQuoteForEachPreset) {
    if (!have_python()) {
        GTEST_SKIP() << "no Python to parse the JSON";
    }
    // 0.155 m high: one row of P16 and 3.75 modules, none of the others.
    const ProgramResult result =
        run(with(changed(request, "--height", "0.155"), {"--format", "json"}));
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // list(q)[-1] names the last member, quote or quote_problem. "q['quote'] and ..." gives None
    // for a null quote instead of failing on it.
    const std::string read = python_reads_json(
        result.out,
        "for q in d['quotes']:\n"
        "    print(q['preset']['key'], list(q)[-1], q['quote'] and q['quote']['分辨率'],"
        " q.get('quote_problem'))");
    // Presets come in grid order. The three P16 and three 3.75 presets quote; the nine others give
    // the reason.
    EXPECT_EQ(read,
              "P16-4090 quote 320×8 None\n"
              "P16-4590 quote 320×8 None\n"
              "P16-3590 quote 320×8 None\n"
              "P12.5-4090 quote_problem None 不足一块单元板\n"
              "P12.5-4590 quote_problem None 不足一块单元板\n"
              "P12.5-3590 quote_problem None 不足一块单元板\n"
              "P10-4090 quote_problem None 不足一块单元板\n"
              "P10-4590 quote_problem None 不足一块单元板\n"
              "P10-3590 quote_problem None 不足一块单元板\n"
              "5.0-4090 quote_problem None 不足一块单元板\n"
              "5.0-4590 quote_problem None 不足一块单元板\n"
              "5.0-3590 quote_problem None 不足一块单元板\n"
              "3.75-4090 quote 1088×32 None\n"
              "3.75-4590 quote 1088×32 None\n"
              "3.75-3590 quote 1088×32 None\n");
}

TEST(QuoteProgram, FieldTextsPassThroughAsTyped) {
    // Not validated or reinterpreted: a negative width, full-width digits, text the engine reads
    // as far as it can, and characters JSON must escape.
    const ProgramResult result =
        run({"--preset", "P16-3590", "--width", "-1", "--height", "２.１", "--price", "12abc",
             "--other", "a\"b\\c\t", "--format", "json"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // The typed texts come back unchanged, escaped where JSON needs it, and results are still
    // computed: the width of -1 gives 板长 -3.
    for (const char* member :
         {R"("长": "-1")", R"("高": "２.１")", R"("报价": "12abc")", R"("其它费用": "a\"b\\c\t")",
          R"("板长": "-3")", R"("板高": "16")"}) {
        EXPECT_NE(result.out.find(member), std::string::npos) << member;
    }
}

TEST(QuoteProgram, AllPresetsAsATextTableInGridOrder) {
    // With no --preset, every preset is quoted.
    const ProgramResult result = run(request);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::vector<std::string> lines = split(result.out, "\n");
    // Eight input lines, a blank line, the heading, then one row for each of the 15 presets.
    ASSERT_EQ(lines.size(), 8 + 1 + 1 + 15u);
    EXPECT_TRUE(lines[0].starts_with("屏长(米):  ")) << lines[0];
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(words(lines[9]), "preset," + result_columns);
    const auto& grid = engine::presets_in_grid_order();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const std::string& line = lines[10 + i];
        // Each row starts with its preset's key and a blank, in the engine's grid order.
        EXPECT_TRUE(line.starts_with(std::string(grid[i]->key) + " ")) << line;
        // Results are right-aligned, so every row ends at the heading's last column.
        EXPECT_EQ(text::display_width(line), text::display_width(lines[9])) << line;
        if (grid[i]->key == "P10-4090") {
            // The worked example's row holds the same results as the single-quote output.
            EXPECT_EQ(words(line), "P10-4090,16,13,5.2,2.16,11.232,26,208,5.12,2.08,24142,31449.6");
        }
    }
}

TEST(QuoteProgram, AllPresetsAsCsvAndJson) {
    const ProgramResult csv = run(with(request, {"--format=csv"}));
    ASSERT_EQ(csv.exit_code, 0) << csv.err;
    // CSV rows end in "\r\n": a heading and 15 rows.
    const std::vector<std::string> rows = split(csv.out, "\r\n");
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], csv_columns);
    const ProgramResult json = run(with(request, {"--format=json"}));
    ASSERT_EQ(json.exit_code, 0) << json.err;
    std::size_t at = 0;
    const auto& grid = engine::presets_in_grid_order();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const std::string key(grid[i]->key);
        EXPECT_TRUE(rows[i + 1].starts_with(key + ",")) << rows[i + 1];
        // The search goes on from the previous match, so a key that is missing or comes before an
        // earlier grid key is not found.
        at = json.out.find("\"key\": \"" + key + "\"", at);
        EXPECT_NE(at, std::string::npos) << key << " missing or out of order";
        if (key == "P10-4090") {
            EXPECT_EQ(rows[i + 1],
                      "P10-4090,按钮1,P10 4090边框,5.2,2.1,1500,95,75,30,500,2800,"
                      "16,13,5.2,2.16,11.232,26,208,5.12,2.08,24142,31449.6");
        }
    }
}

TEST(QuoteProgram, BatchWritesGoodRowsAndNamesBadOnesByLine) {
    // The counts on the right are the input lines the messages cite; the quoted cell with a
    // newline spans two. The byte order mark is dropped before the heading is read, and the blank
    // row is skipped without a message.
    const std::string input =
        "\xEF\xBB\xBFpreset,长,height,报价\r\n"    // 1
        "P10-4090,5.2,2.1,2800\r\n"                // 2
        "\r\n"                                     // 3
        "按钮99,1,1,1\r\n"                         // 4
        "\"P10 4090边框\",\"5.2\n\",2.1,2800\r\n"  // 5-6
        "P10-4090,5.2,2.1\r\n"                     // 7
        "\"P10-4090\"x,1,2,3\r\n"                  // 8
        "p16-3590,-1,,abc\r\n"                     // 9
        "按钮1,\xFF,1,1\r\n"                       // 10
        "\"按钮1,1,2,3\n";                         // 11, never closed
    // Only good rows are written: the cells as typed, then the results. With no price columns 成本
    // is 0, while 总价 is 2800 × 11.232 = 31449.6. The caption selects P10-4090, the multi-line cell
    // stays quoted, and the cell -1 is written as '-1.
    const std::string output =
        "preset,长,height,报价," + result_columns + "\r\n" +
        "P10-4090,5.2,2.1,2800,16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,31449.6\r\n"
        "P10 4090边框,\"5.2\n\",2.1,2800,16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,31449.6\r\n"
        "p16-3590,'-1,,abc,-3,0,-0.698,0.07,-0.04886,0,0,-0.768,0,0,0\r\n";
    // One message per bad row: an unknown preset, a wrong cell count, text after a closing quote,
    // bytes that are not UTF-8, or an unclosed quote. Each such row is skipped.
    const std::string messages =
        ":4: unknown preset '按钮99'\n"
        ":7: row has 3 cells, the header has 4\n"
        ":8: text after a closing quote\n"
        ":10: row is not valid UTF-8\n"
        ":11: quoted cell not closed before the end of input\n";
    const std::string path = write_temp_file("rows.csv", input);
    // A file, standard input by default, and "-" for standard input all give the same output; only
    // the name in the messages differs. --quiet does not hide row errors.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--batch", path, "--classic", "--quiet"}, path},
        {{"--batch", "--classic", "--quiet"}, "<stdin>"},
        {{"--format", "csv", "--classic", "--quiet", "--batch", "-"}, "<stdin>"},
    };
    for (const auto& [args, name] : cases) {
        const ProgramResult result = run(args, input);
        // The exit status is 1 because some rows were bad, even though good rows were written.
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.out, output);
        std::string expected_err;
        std::istringstream lines(messages);
        for (std::string line; std::getline(lines, line);) {
            expected_err += "pixtallo-quote: " + name + line + "\n";
        }
        EXPECT_EQ(result.err, expected_err);
    }
}

TEST(QuoteProgram, BatchSkipsAnOverlongRowWithoutLosingItsPlace) {
    // A cell of 3 << 20 digits makes the row far longer than 1 MiB. The row is skipped, and the
    // next one is still read as its own row.
    const std::string input = "preset,width,height\nP10-4090," + std::string(3 << 20, '7') +
                              ",2.1\n\"P10-4090\",\"5.2\",2.1\n";
    const ProgramResult result = run({"--batch", "--classic"}, input);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "pixtallo-quote: <stdin>:2: row is longer than 1 MiB\n");
    // Without price columns, both 成本 and 总价 are 0.
    EXPECT_EQ(result.out, "preset,width,height," + result_columns + "\r\n" +
                              "P10-4090,5.2,2.1,16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,0\r\n");
}

TEST(QuoteProgram, BatchHeaderDecidesAlone) {
    const std::string header_only = "preset,width,height,其它费用\r\n";
    struct Case {
        std::string input;
        int exit_code;
        std::string out;
        std::string err;
    };
    // Empty input, or only a byte order mark and blank lines, has no heading. A heading alone
    // succeeds and writes just the output heading. A faulty heading stops the run before any row.
    const Case cases[] = {
        {"", 1, "", "pixtallo-quote: <stdin>: empty input, no header row\n"},
        {"\xEF\xBB\xBF\r\n\n", 1, "", "pixtallo-quote: <stdin>: empty input, no header row\n"},
        {header_only, 0, "preset,width,height,其它费用," + result_columns + "\r\n", ""},
        {"\n\"pre\"set\n", 1, "",
         "pixtallo-quote: <stdin>:2: header: text after a closing quote\n"},
        {"width,长,高\nP10-4090,1,2,3\n", 1, "",
         "pixtallo-quote: <stdin>:1: duplicate column '长' (field 长, already column 1)\n"
         "pixtallo-quote: <stdin>:1: no 'preset', '型号' or '规格' column\n"},
    };
    // Every case reads standard input, so messages name <stdin>. The last case shows that width
    // and 长 are one field, and that both heading faults are reported.
    for (const Case& c : cases) {
        const ProgramResult result = run({"--batch", "--classic"}, c.input);
        EXPECT_EQ(result.exit_code, c.exit_code) << c.input;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(QuoteProgram, UnreadableBatchFileNamesTheSystemsReason) {
    // A path never written in this process's scratch space, and the scratch directory itself,
    // which exists but cannot be read as rows.
    const std::string missing = temp_path("missing.csv");
    const std::pair<std::string, std::string> cases[] = {
        {missing, "No such file or directory"},
        {::testing::TempDir(), "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        const ProgramResult result = run({"--batch", path});
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.out, "");
        // The reason is the system's error text, after the path.
        EXPECT_EQ(result.err, "pixtallo-quote: " + path + ": " + reason + "\n");
    }
}

TEST(QuoteProgram, UsageErrorsExitTwoWithAHint) {
    // An unknown option or preset, fields or text format given with --batch, and an option value
    // that is not valid UTF-8.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--preset", "P99"}, "unknown preset 'P99'"},
        {{"--batch", "--width", "5"}, "--batch takes the preset and the fields from its file"},
        {{"--batch", "--format", "text"}, "--batch writes csv or json (JSON Lines)"},
        {{"--height", "\xE4\xB8"}, "the value of --height is not valid UTF-8"},
    };
    for (const auto& [args, message] : cases) {
        const ProgramResult result = run(args);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(result.out, "");
        // Usage errors exit 2, not 1, print nothing on standard output, and end with the --help
        // hint.
        EXPECT_EQ(result.err, "pixtallo-quote: " + message +
                                  "\npixtallo-quote: try 'pixtallo-quote --help' for more "
                                  "information\n");
    }
}

TEST(QuoteProgram, HelpGoesToStandardOutput) {
    const ProgramResult result = run({"--help"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    // Only fragments are checked: the usage line, the batch and history options, a field option, a
    // preset caption, the CSV line end and the exit status section.
    for (const char* part : {"Usage:", "--batch [FILE]", "--history [TEXT]", "--module-price",
                             "P12.5 4590 边框", "CRLF", "Exit status"}) {
        EXPECT_NE(result.out.find(part), std::string::npos) << part;
    }
}

TEST(QuoteProgram, VersionIsTheProjectsVersion) {
    const ProgramResult result = run({"--version"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    // The version comes from the build's macro, joined to the literal at compile time.
    EXPECT_EQ(result.out, "pixtallo-quote " PIXTALLO_PROJECT_VERSION "\n");
}

TEST(QuoteProgram, ClosedOutputPipeIsAnErrorNotASignal) {
    // Twenty thousand rows give the batch a large input and much output to write.
    std::string rows = "preset,width,height\n";
    for (int i = 0; i < 20000; ++i) {
        rows += "P10-4090,5.2,2.1\n";
    }
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--help"}, ""},
        {request, ""},
        {{"--batch"}, rows},
    };
    for (const auto& [args, input] : cases) {
        // The child's standard output has no reader from the start, so its first write fails.
        const ProgramResult result = run(args, input, Stdout::ClosedPipe);
        // SIGPIPE is back at its default in the child, so a signal here means the program did not
        // handle the failed write itself.
        EXPECT_EQ(result.signal, 0) << strsignal(result.signal);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, "pixtallo-quote: cannot write to standard output: Broken pipe\n");
    }
}

// Random bytes biased towards CSV's special characters, between good rows.
TEST(QuoteProgram, SurvivesGarbageAndWritesOnlyValidUtf8) {
    // The length is given explicitly so the embedded NUL byte is kept. The literal is split so the
    // hex escape does not swallow the letters after it.
    const std::string_view alphabet(
        "\",\r\n\0\xFF\xE4\xB8\xAD"
        "a1.-",
        14);
    std::string input = "preset,width,height\n";
    // A fixed seed and a linear congruential step, so every run builds the same input.
    std::uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        // The high byte of the state is used, the best mixed.
        const auto pick = static_cast<std::uint8_t>(state >> 24);
        // Bytes below 160 pick from the alphabet; 160 to 255 are written as that raw byte.
        input += pick < 160 ? alphabet[pick % alphabet.size()] : static_cast<char>(pick);
        // Every 997 bytes, a good row follows on its own line.
        if (i % 997 == 0) {
            input += "\nP10-4090,\"5,2\",1\n";  // a good row, unless an open quote swallows it
        }
    }
    const ProgramResult result = run({"--batch", "--classic"}, input);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_code, 1);
    // Whatever the garbage, the output must be valid UTF-8, start with the heading and hold at
    // least one good row with its results.
    EXPECT_TRUE(text::is_valid_utf8(result.out));
    EXPECT_TRUE(result.out.starts_with("preset,width,height," + result_columns + "\r\n"));
    EXPECT_NE(result.out.find("\r\nP10-4090,\"5,2\",1,15,"), std::string::npos);
}

}  // namespace
}  // namespace pixtallo::app::quote
