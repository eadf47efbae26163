// pixtallo-quote --format html, run as a child process.

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "quote_program.hpp"

namespace pixtallo::app::quote {
namespace {

using test::ProgramResult;
using test::run;
using test::with;

// The worked example but for its price.
const std::vector<std::string> worked_request = {
    "--preset",    "按钮1", "--width",        "5.2", "--height",      "2.1", "--card",  "1500",
    "--psu-price", "75",    "--module-price", "95",  "--frame-price", "30",  "--other", "500"};
const std::vector<std::string> worked_example = with(worked_request, {"--price", "2800"});

// "20261212-154938" for the local time now; comparable as text.
std::string local_stamp_now() {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    return stamp;
}

TEST(HtmlSheetProgram, WritesTheCustomerSheetByDefaultAndTheCostingSheetOnRequest) {
    struct Case {
        std::vector<std::string> more;
        std::string title;
        std::vector<std::string> shown;
        std::vector<std::string> not_shown;
    };
    const Case cases[] = {
        {{"--format", "html"},
         "报价单",
         {"31,449.60", "人民币叁万壹仟肆佰肆拾玖元陆角整", "512 × 208", "5,200 W（5.2 kW）"},
         {"成本", "毛利", "24,142.00", "仅供参考"}},
        {{"--format", "html", "--sheet", "customer"}, "报价单", {"31,449.60"}, {"毛利"}},
        {{"--sheet", "costing", "--format", "html"},
         "成本明细",
         {"19,760.00", "24,142.00", "7,307.60", "23.2%", "叁万壹仟肆佰肆拾玖元陆角整",
          "内部资料，请勿外传", "由于各厂家板材用料各有差异，以上计算结果仅供参考。"},
         {"注意：毛利为负"}},
        {{"--format", "html", "--sheet", "costing", "--price", "2000"},  // below cost
         "成本明细",
         {"22,464.00", "注意：毛利为负，报价低于成本。"},
         {}},
    };
    for (const Case& c : cases) {
        const bool priced = std::find(c.more.begin(), c.more.end(), "--price") != c.more.end();
        const ProgramResult result = run(with(priced ? worked_request : worked_example, c.more));
        ASSERT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_TRUE(result.out.starts_with("<!DOCTYPE html>\n")) << result.out.substr(0, 40);
        EXPECT_TRUE(result.out.ends_with("</html>\n"));
        EXPECT_NE(result.out.find("<title>" + c.title + " "), std::string::npos);
        for (const std::string& text : c.shown) {
            EXPECT_NE(result.out.find(text), std::string::npos) << c.title << ": " << text;
        }
        for (const std::string& text : c.not_shown) {
            EXPECT_EQ(result.out.find(text), std::string::npos) << c.title << ": " << text;
        }
    }
}

TEST(HtmlSheetProgram, NumberAndDateAreTheLocalTimeNow) {
    const std::string before = local_stamp_now();
    const ProgramResult result = run(with(worked_example, {"--format", "html"}));
    const std::string after = local_stamp_now();
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::string label = "报价单号：";
    const std::size_t at = result.out.find(label);
    ASSERT_NE(at, std::string::npos);
    // "YYYYMMDD-HHMMSS<"
    const std::string number = result.out.substr(at + label.size(), 15);
    ASSERT_EQ(number.size(), 15U);
    for (std::size_t i = 0; i < number.size(); ++i) {
        EXPECT_TRUE(i == 8 ? number[i] == '-' : (number[i] >= '0' && number[i] <= '9')) << number;
    }
    EXPECT_EQ(result.out.compare(at + label.size() + 15, 1, "<"), 0);
    EXPECT_LE(before, number);
    EXPECT_LE(number, after);
    // The date is the number's day, without leading zeros.
    const std::string date = number.substr(0, 4) + "年" +
                             std::to_string(std::stoi(number.substr(4, 2))) + "月" +
                             std::to_string(std::stoi(number.substr(6, 2))) + "日";
    EXPECT_NE(result.out.find("日期：" + date + "<"), std::string::npos) << date;
}

TEST(HtmlSheetProgram, NoQuoteExitsOneNamingTheReason) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--width", "0.1", "--height", "2.1"}, "不足一块单元板"},
        {{"--width", "5.2", "--height", "0"}, "不足一块单元板"},
        {{"--width", "5.2", "--height", "2.1", "--price", "1e20"}, "金额超出范围"},
    };
    for (const auto& [fields, reason] : cases) {
        for (const char* sheet : {"customer", "costing"}) {
            const ProgramResult result =
                run(with({"--preset", "P10-4090", "--format", "html", "--sheet", sheet, "--quiet"},
                         fields));
            EXPECT_EQ(result.exit_code, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "pixtallo-quote: no quote for P10-4090: " + reason + "\n");
        }
    }
}

// The settings folder of a user who never filled in a profile, so that the tester's own never
// shows; a test that needs one writes it there and removes it.
class EmptySettingsFolder : public ::testing::Environment {
  public:
    static std::filesystem::path folder() {
        return std::filesystem::temp_directory_path() /
               ("pixtallo-config-" + std::to_string(::getpid()));
    }
    void SetUp() override {
        std::filesystem::create_directories(folder() / "Pixtallo");
        ::setenv("XDG_CONFIG_HOME", folder().c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder()); }
};
const auto* const empty_settings_folder =
    ::testing::AddGlobalTestEnvironment(new EmptySettingsFolder);

// The worked example with the buyer, three extra lines and 13 % tax, and the profile an older
// version's window kept in QSettings' file, read while there is no pixtallo.ini yet: every
// figure to the fen, and every text escaped. The command line writes no file; once there is a
// pixtallo.ini, it is the one read.
TEST(HtmlSheetProgram, PrintsTheWindowsProfileAndTheBuyersEntries) {
    const std::filesystem::path conf = EmptySettingsFolder::folder() / "Pixtallo/Pixtallo.conf";
    const std::filesystem::path ini = EmptySettingsFolder::folder() / "Pixtallo/pixtallo.ini";
    const std::string old_text =
        "[General]\nprices/card=1500\n\n"
        "[profile]\n"
        "company=<b>\\\"甲&乙\\\"</b>\n"
        "bank=\"招商银行, 深圳分行\"\n"
        "tax_note=以上价格含13%增值税专用发票\n"
        "remarks=第一行\\n第二行\n";
    std::ofstream(conf, std::ios::binary) << old_text;
    const ProgramResult result = run(
        with(worked_example, {"--format", "html", "--customer", "甲公司", "--extra",
                              "安装调试费=3000", "--extra", "运输费=800", "--extra", "优惠=-500",
                              "--tax-rate", "13"}));
    const bool made_a_file = std::filesystem::exists(ini);
    std::ofstream(ini, std::ios::binary) << "[Pixtallo]\r\nprofile/bank=新银行\r\n";
    const ProgramResult next = run(with(worked_example, {"--format", "html"}));
    std::filesystem::remove(conf);
    std::filesystem::remove(ini);
    EXPECT_FALSE(made_a_file);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    for (const std::string text :
         {"&lt;b&gt;&quot;甲&amp;乙&quot;&lt;/b&gt;", "招商银行, 深圳分行", "以上价格含13%增值税专用发票",
          "甲公司", "安装调试费", "3,000.00", "-500.00", "34,749.60", "4,517.45", "39,267.05",
          "叁万玖仟贰佰陆拾柒元零伍分"}) {
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(result.out.find("<b>"), std::string::npos);
    ASSERT_EQ(next.exit_code, 0) << next.err;
    EXPECT_NE(next.out.find("新银行"), std::string::npos);
    EXPECT_EQ(next.out.find("招商银行"), std::string::npos);
}

TEST(HtmlSheetProgram, AProfileOrEntriesThatStopTheSheetExitOne) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--profile", "no-such-profile.ini"}, "no profile file no-such-profile.ini"},
        {{"--profile", "/"}, "cannot read the profile /: Is a directory"},
        {{"--extra", "优惠=-40000"}, "合计为 -8550.40 元，低于 0：请检查明细的金额。"},
    };
    for (const auto& [more, message] : cases) {
        const ProgramResult result = run(with(with(worked_example, {"--format", "html"}), more));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
}

TEST(HtmlSheetProgram, SheetOptionsOutOfPlaceAreUsageErrors) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--width", "5.2", "--format", "html"},
         "--format html, pdf and png write the sheet of one quote: give --preset"},
        {{"--batch", "--format", "html"}, "--batch writes csv or json (JSON Lines)"},
        {{"--preset", "P10-4090", "--sheet", "costing"}, "--sheet goes with --format html, pdf or png"},
        {{"--preset", "P10-4090", "--format", "html", "--sheet", "all"},
         "unknown sheet 'all' (customer or costing)"},
    };
    for (const auto& [args, message] : cases) {
        const ProgramResult result = run(args);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "pixtallo-quote: " + message +
                                  "\npixtallo-quote: try 'pixtallo-quote --help' for more "
                                  "information\n");
    }
}

}  // namespace
}  // namespace pixtallo::app::quote
