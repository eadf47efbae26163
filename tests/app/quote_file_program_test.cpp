// pixtallo-quote --quote-file, run as a child process: the worked job from its project file, a
// sheet the program kept read back to the same figures, and each bad file refused with nothing
// written.

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "quote_program.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::app::quote {
namespace {

using test::ProgramResult;
using test::run;
using test::write_temp_file;

const std::string worked_job = R"({"格式": "pixtallo-quote", "版本": 1,
 "客户": "深圳市某某科技有限公司", "项目": "会议室", "联系人": "", "电话": "", "税率": "13",
 "产品": [{"名称": "P2.5 室内全彩", "类型": "单元板", "宽": "320", "高": "160", "像素宽": "128",
          "像素高": "64", "边框余量": "40", "每电源带": "8", "功率": "30"}],
 "屏": [{"名称": "主屏", "型号": "P10-4090", "长": "5.2", "高": "2.1", "控制卡": "1500",
         "板单价": "95", "电源单价": "75", "边框单价": "30", "其它费用": "500", "报价": "2800"},
        {"名称": "侧屏", "型号": "P2.5 室内全彩", "长": "2", "高": "1", "控制卡": "800",
         "板单价": "160", "电源单价": "75", "边框单价": "30", "其它费用": "0", "报价": "5200"}],
 "明细": [{"名称": "接收卡", "规格": "", "数量": "26", "单位": "张", "单价": "85"},
          {"名称": "优惠", "规格": "", "数量": "1", "单位": "项", "单价": "-500"}]})";

// The job's figures as the JSON output gives them.
const char* const job_figures[] = {
    R"("总价": "31449.6")",      R"("总价": "10192")",          R"("板长": "6")",
    R"("电源块数": "4.5")",      R"("金额分": "221000")",       R"("合计分": "4335160")",
    R"("税额分": "563571")",     R"("含税合计分": "4898731")",
    R"("应付大写": "肆万捌仟玖佰捌拾柒元叁角壹分")"};

void expect_job_figures(const std::string& json) {
    for (const char* figure : job_figures) {
        EXPECT_NE(json.find(figure), std::string::npos) << figure << "\n" << json;
    }
}

TEST(QuoteFileProgram, TheWorkedJobFromItsFile) {
    const ProgramResult result =
        run({"--quote-file", write_temp_file("job.json", worked_job), "--format", "json"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    expect_job_figures(result.out);
    EXPECT_NE(result.out.find(R"("名称": "侧屏",)"), std::string::npos);
}

// Both sheets the program keeps read back to the same figures, the customer's with a name that
// would end a script element.
TEST(QuoteFileProgram, AKeptSheetQuotesAgainToTheSameFigures) {
    std::string job = worked_job;
    job.replace(job.find("会议室"), std::string("会议室").size(), "会议室</script><b>");
    const std::string file = write_temp_file("named.json", job);
    for (const char* sheet : {"customer", "costing"}) {
        const ProgramResult html = run({"--quote-file", file, "--format", "html", "--sheet", sheet});
        ASSERT_EQ(html.exit_code, 0) << html.err;
        const ProgramResult again = run(
            {"--quote-file", write_temp_file(std::string(sheet) + ".html", html.out), "--format", "json"});
        ASSERT_EQ(again.exit_code, 0) << again.err;
        expect_job_figures(again.out);
        EXPECT_NE(again.out.find(R"("项目": "会议室</script><b>")"), std::string::npos);
    }
}

// One quote's sheet, from --preset, carries its quote too.
TEST(QuoteFileProgram, ASheetOfOneQuoteReadsBack) {
    const ProgramResult html =
        run({"--preset", "p10 4090", "--width", "5.2", "--height", "2.1", "--module-price", "95",
             "--price", "2800", "--format", "html", "--tax-rate", "13", "--quiet"});
    ASSERT_EQ(html.exit_code, 0) << html.err;
    const ProgramResult again =
        run({"--quote-file", write_temp_file("one.html", html.out), "--format", "json"});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_NE(again.out.find(R"("型号": "P10-4090")"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find(R"("含税合计分": "3553805")"), std::string::npos) << again.out;
}

struct BadFile {
    std::string name;
    std::string text;
    std::string message;
};

class BadQuoteFile : public testing::TestWithParam<BadFile> {};

// Refused with the file and the reason on standard error, nothing on standard output, status 1.
TEST_P(BadQuoteFile, IsRefusedWithNothingWritten) {
    const std::string file = write_temp_file(GetParam().name + ".json", GetParam().text);
    for (const char* format : {"text", "json", "html"}) {
        const ProgramResult result = run({"--quote-file", file, "--format", format});
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "pixtallo-quote: " + file + ": " + GetParam().message + "\n");
    }
}

const std::string head = R"({"格式": "pixtallo-quote", "版本": 1, "屏": [{"型号": "P10-4090", "长": "5.2", "高": "2.1"})";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, BadQuoteFile,
    testing::Values(
        BadFile{"UnknownKey", head + R"(, {"型号": "P10-4090", "宽度": "1"}]})", "屏2：未知的键“宽度”"},
        BadFile{"ModelNamingNothing", head + R"(, {"名称": "侧屏", "型号": "P2.5"}]})", "屏2（侧屏）：型号“P2.5”既不是预设，也不在“产品”中"},
        BadFile{"OtherFormat", R"({"格式": "pixtallo", "版本": 1})", "“格式”应为 \"pixtallo-quote\"：这不是 Pixtallo 的项目文件"},
        BadFile{"LaterVersion", R"({"格式": "pixtallo-quote", "版本": 2})", "“版本”2 高于 1：此文件由更新的 Pixtallo 写成"},
        BadFile{"InvalidJson", head, "项目文件不是有效的 JSON（第 " + std::to_string(head.size() + 1) + " 字节附近）"},
        BadFile{"InvalidUtf8", "{\"格式\": \"pixtallo-quote\", \"客户\": \"\xFF\"}", "项目文件不是有效的 UTF-8 文本"}),
    test::names_from(&BadFile::name));
// clang-format on

TEST(QuoteFileProgram, AMissingFileIsRefused) {
    const ProgramResult result = run({"--quote-file", "/nonexistent/job.json"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "pixtallo-quote: /nonexistent/job.json: No such file or directory\n");
}

}  // namespace
}  // namespace pixtallo::app::quote
