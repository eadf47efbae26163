// pixtallo-quote --products: the user's own products named by --preset and by a batch's 型号,
// run as a child process.

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "quote_program.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::app::quote {
namespace {

using test::ProgramResult;
using test::run;
using test::with;
using test::write_temp_file;

const std::string products_header = "名称,类型,宽,高,像素宽,像素高,边框余量,每电源带,功率,单价\n";
const std::string side_screen_product = "P2.5 室内全彩,单元板,320,160,128,64,40,8,30,\n";

// The side screen of the worked job: 2 m by 1 m at 5200 per square metre.
const std::vector<std::string> side_screen = {
    "--width",        "2",   "--height",      "1",  "--card",  "800", "--psu-price", "75",
    "--module-price", "160", "--frame-price", "30", "--other", "0",   "--price",     "5200"};

TEST(ProductsProgram, SideScreenOfTheWorkedJob) {
    const std::string products = write_temp_file("side.csv", products_header + side_screen_product);
    const ProgramResult result = run(with(
        {"--products", products, "--preset", " p2.5 室内全彩", "--format", "csv"}, side_screen));
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out,
              "preset,button,caption,长,高,控制卡,板单价,电源单价,边框单价,其它费用,报价,"
              "板长,板高,整屏长,整屏高,整屏面积,电源块数,单元板,边框长,边框高,成本,总价\r\n"
              "P2.5 室内全彩,,P2.5 室内全彩,2,1,800,160,75,30,0,5200,"
              "6,6,1.96,1,1.96,4.5,36,1.92,0.96,7070.3,10192\r\n");

    const ProgramResult json = run(with(
        {"--products", products, "--preset", "P2.5 室内全彩", "--format", "json"}, side_screen));
    ASSERT_EQ(json.exit_code, 0) << json.err;
    for (const char* member : {R"("key": "P2.5 室内全彩", "button": "")", R"("分辨率": "768×384")",
                               R"("最大功率瓦": "1080")", R"("电源订货数": "5")",
                               R"("总价分": "1019200")", R"("总价大写": "壹万零壹佰玖拾贰元整")"}) {
        EXPECT_NE(json.out.find(member), std::string::npos) << member << "\n" << json.out;
    }
}

// A name that is neither a preset's nor a product's is a usage error, with the near ones named.
TEST(ProductsProgram, UnknownNameSuggestsProductsAndPresets) {
    const std::string products = write_temp_file("near.csv", products_header + side_screen_product);
    const ProgramResult product = run({"--products", products, "--preset", "p2.5"});
    EXPECT_EQ(product.exit_code, 2);
    EXPECT_EQ(product.out, "");
    EXPECT_TRUE(product.err.starts_with(
        "pixtallo-quote: unknown preset 'p2.5'; did you mean P2.5 室内全彩?\n"))
        << product.err;
    const ProgramResult preset = run({"--products", products, "--preset", "P10-409"});
    EXPECT_TRUE(preset.err.starts_with(
        "pixtallo-quote: unknown preset 'P10-409'; did you mean P10-4090?\n"))
        << preset.err;
}

TEST(ProductsProgram, SheetNamesTheProduct) {
    const std::string products =
        write_temp_file("sheet.csv", products_header + side_screen_product);
    const ProgramResult result = run(with(
        {"--products", products, "--preset", "P2.5 室内全彩", "--format", "html"}, side_screen));
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.out.find("P2.5 室内全彩 · 单元板 320 × 160 毫米（128 × 64 像素）"),
              std::string::npos);
    EXPECT_NE(result.out.find("1,080 W（1.08 kW）"), std::string::npos);
    EXPECT_NE(result.out.find("壹万零壹佰玖拾贰元整"), std::string::npos);
}

// A batch's 型号 names presets and products alike; a file saved by a Chinese Excel is GBK.
TEST(ProductsProgram, BatchNamesProductsBesidePresets) {
    const std::string gbk_header =
        "\xC3\xFB\xB3\xC6,\xC0\xE0\xD0\xCD,\xBF\xED,\xB8\xDF,\xCF\xF1\xCB\xD8\xBF\xED,"
        "\xCF\xF1\xCB\xD8\xB8\xDF,\xB1\xDF\xBF\xF2\xD3\xE0\xC1\xBF,"
        "\xC3\xBF\xB5\xE7\xD4\xB4\xB4\xF8\n";
    const std::string products = write_temp_file(
        "gbk.csv",
        gbk_header + "P2.5 \xCA\xD2\xC4\xDA,\xB5\xA5\xD4\xAA\xB0\xE5,320,160,128,64,40,8\n");
    const ProgramResult result =
        run({"--batch", "--classic", "--products", products},
            "型号,长,高,报价\nP2.5 室内,2,1,5200\nP10-4090,5.2,2.1,2800\nP2.5,2,1,5200\n");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out,
              "型号,长,高,报价,板长,板高,整屏长,整屏高,整屏面积,电源块数,单元板,边框长,边框高,"
              "成本,总价\r\n"
              "P2.5 室内,2,1,5200,6,6,1.96,1,1.96,4.5,36,1.92,0.96,0,10192\r\n"
              "P10-4090,5.2,2.1,2800,16,13,5.2,2.16,11.232,26,208,5.12,2.08,0,31449.6\r\n");
    EXPECT_NE(result.err.find("<stdin>:4: unknown preset 'P2.5'; did you mean P2.5 室内?"),
              std::string::npos)
        << result.err;
}

struct BadFileCase {
    std::string label;
    std::string content;
    std::string message;  // what standard error holds
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.label;
}

class BadProductsFile : public testing::TestWithParam<BadFileCase> {};

// Nothing is quoted from a bad file: every problem named by line and field, exit 1, no output.
TEST_P(BadProductsFile, IsRefusedWithItsLineAndField) {
    const std::string products = write_temp_file(GetParam().label + ".csv", GetParam().content);
    const ProgramResult result =
        run(with({"--products", products, "--preset", "P10-4090"}, side_screen));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "");
    std::string expected = GetParam().message;
    for (std::size_t at; (at = expected.find("{file}")) != std::string::npos;) {
        expected.replace(at, 6, products);
    }
    EXPECT_EQ(result.err, expected);
}

const std::string prefix = "pixtallo-quote: ";

INSTANTIATE_TEST_SUITE_P(
    Files, BadProductsFile,
    testing::Values(
        BadFileCase{"empty", "", prefix + "{file}: empty file, no header row\n"},
        BadFileCase{"header_only", products_header,
                    prefix + "{file}:1: no products after the header\n"},
        BadFileCase{"unknown_column", "名称,类型,宽,高,像素宽,像素高,边框余量,每电源带,颜色\n",
                    prefix + "{file}:1: unknown column '颜色'; the columns are 名称, 类型, 宽, 高, "
                             "像素宽, 像素高, 边框余量, 每电源带, 功率 and 单价\n"},
        BadFileCase{"missing_column", "名称,类型,宽,高,像素宽,像素高,边框余量\n",
                    prefix + "{file}:1: no column for 每电源带\n"},
        BadFileCase{
            "bad_rows",
            products_header + side_screen_product + "P2.5 室内全彩,模组,0,160,128,64,40,8,,\n" +
                ",箱体,500,500,128,128,0,0.5,abc,\n",
            prefix + "{file}:3: 类型“模组”不是单元板或箱体\n" + prefix +
                "{file}:3: 名称“P2.5 室内全彩”已有\n" + prefix + "{file}:3: 宽必须大于 0\n" +
                prefix + "{file}:4: 名称为空\n" + prefix + "{file}:4: 功率“abc”不是数字\n"},
        BadFileCase{"short_row", products_header + "P3,单元板,192,192\n",
                    prefix + "{file}:2: row has 4 cells, the header has 10\n"}),
    pixtallo::test::names_from(&BadFileCase::label));

}  // namespace
}  // namespace pixtallo::app::quote
