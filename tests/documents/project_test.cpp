// The project file: the worked job read from its JSON and quoted, random projects through the
// file against the job reference, each bad file with its message, and the quote block of a sheet.

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include "documents/project_job.hpp"
#include "documents/project_json.hpp"
#include "documents/quote_block.hpp"
#include "engine/quote/money.hpp"
#include "tests/engine/job_reference.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::documents {
namespace {

namespace eq = engine::quote;

// The worked job as the file format documents it.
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

// A ProjectProblem becomes a non-fatal failure carrying its message, and an empty Project is
// returned so the caller's checks still run and fail visibly.
Project read(std::string_view text) {
    std::variant<Project, ProjectProblem> read = read_project_json(text);
    if (const auto* problem = std::get_if<ProjectProblem>(&read)) {
        ADD_FAILURE() << problem->message;
        return {};
    }
    return std::get<Project>(std::move(read));
}

// The same for quote_project: a problem is reported and an empty ProjectJob returned.
ProjectJob quoted(const Project& project) {
    std::variant<ProjectJob, ProjectProblem> job = quote_project(project);
    if (const auto* problem = std::get_if<ProjectProblem>(&job)) {
        ADD_FAILURE() << problem->message;
        return {};
    }
    return std::get<ProjectJob>(std::move(job));
}

// Quoted once through the function-local static and shared by every WorkedJob case; a failure
// while reading or quoting is reported in whichever test first calls this.
const ProjectJob& worked_job_quoted() {
    static const ProjectJob job = quoted(read(worked_job));
    return job;
}

// Plain two-decimal text without grouping, such as 31449.60, unlike the grouped figures on the
// sheets.
std::string fen(eq::Fen amount) {
    return eq::fen_to_text(amount);
}

// One figure of the worked job: name becomes the test instance's name, of reads the figure off the
// quoted job, and expected is the text it must equal.
struct Figure {
    std::string name;
    std::string (*of)(const ProjectJob&);
    std::string expected;
};

class WorkedJob : public testing::TestWithParam<Figure> {};

TEST_P(WorkedJob, GivesTheFigure) {
    // Guards the screens[0] and screens[1] reads in the figure functions; if the worked job failed
    // to quote, its job is empty and each case stops here.
    ASSERT_EQ(worked_job_quoted().screens.size(), 2u);
    EXPECT_EQ(GetParam().of(worked_job_quoted()), GetParam().expected);
}

// 主屏 as today; 侧屏 by the procedure with W = 0.32, H = 0.16, A = 0.04 and 8 per supply.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Figures, WorkedJob,
    testing::Values(
        Figure{"MainScreenName", [](const ProjectJob& j) { return j.screens[0].name; }, "主屏"},
        Figure{"MainScreenTotal", [](const ProjectJob& j) { return fen(j.screens[0].quote.total); }, "31449.60"},
        Figure{"SideScreenModel", [](const ProjectJob& j) { return j.screens[1].quote.model; }, "P2.5 室内全彩"},
        Figure{"SideScreenModules", [](const ProjectJob& j) {
                   // The expected 6 by 6 fits the figures: 6 × 0.32 + 0.04 = 1.96 and 6 × 0.16 +
                   // 0.04 = 1, and 36 modules at 8 per supply make the 4.5 supplies below.
                   const eq::Quote& q = j.screens[1].quote;
                   return std::to_string(q.modules_across) + "x" + std::to_string(q.modules_down); }, "6x6"},
        Figure{"SideScreenSize", [](const ProjectJob& j) {
                   // Width and height come back as text, so the 1-metre height reads "1"; the
                   // total is then 1.96 × 5200 = 10192.00.
                   const eq::Quote& q = j.screens[1].quote;
                   return q.screen_width + "x" + q.screen_height; }, "1.96x1"},
        Figure{"SideScreenSupplies", [](const ProjectJob& j) { return j.screens[1].quote.supplies; }, "4.5"},
        Figure{"SideScreenTotal", [](const ProjectJob& j) { return fen(j.screens[1].quote.total); }, "10192.00"},
        Figure{"Subtotal", [](const ProjectJob& j) { return fen(j.totals.subtotal); }, "43351.60"},
        Figure{"Tax", [](const ProjectJob& j) { return fen(j.totals.tax); }, "5635.71"},
        Figure{"Payable", [](const ProjectJob& j) { return fen(j.totals.payable); }, "48987.31"},
        Figure{"PayableInCapitals", [](const ProjectJob& j) { return j.totals.payable_in_capitals; },
               "肆万捌仟玖佰捌拾柒元叁角壹分"}),
    test::names_from(&Figure::name));
// clang-format on

// What is read is what was typed: the buyer, the product, the screens and the lines.
TEST(ProjectFile, ReadsEveryTextAsTyped) {
    // Every field, numbers included, stays as the text in the file.
    const Project project = read(worked_job);
    EXPECT_EQ(project.buyer.customer, "深圳市某某科技有限公司");
    EXPECT_EQ(project.buyer.tax_rate, "13");
    ASSERT_EQ(project.products.size(), 1u);
    EXPECT_EQ(project.products[0],
              (engine::Product{"P2.5 室内全彩", engine::ProductKind::Module, "320", "160", "128",
                               "64", "40", "8", "30", ""}));
    ASSERT_EQ(project.screens.size(), 2u);
    // The inputs follow the file's keys after 名称 and 型号: 长, 高, 控制卡, 板单价, 电源单价, 边框单价, 其它费用, 报价.
    EXPECT_EQ(project.screens[1].inputs,
              (eq::ScreenInputs{"2", "1", "800", "160", "75", "30", "0", "5200"}));
    ASSERT_EQ(project.buyer.lines.size(), 2u);
    EXPECT_EQ(project.buyer.lines[1], (eq::ItemLine{"优惠", "", "1", "项", "-500"}));
}

// A key left out is an empty field: no 税率 is no tax, no 数量 is 1.
TEST(ProjectFile, AMissingKeyIsAnEmptyField) {
    // Only 型号, 长, 高 and 报价 for the screen, and only 名称 and 单价 for the line.
    const ProjectJob job = quoted(read(R"({"格式": "pixtallo-quote", "版本": 1,
        "屏": [{"型号": "P10-4090", "长": "5.2", "高": "2.1", "报价": "2800"}],
        "明细": [{"名称": "安装", "单价": "3000"}]})"));
    ASSERT_EQ(job.screens.size(), 1u);
    EXPECT_EQ(job.screens[0].name, "");
    EXPECT_FALSE(job.totals.tax_rate);
    // 3144960 fen is 主屏's 31449.60 yuan; the 安装 line without 数量 counts once at 300000 fen, and
    // with no 税率 tax_rate tests false.
    EXPECT_EQ(job.totals.subtotal, 3144960 + 300000);
}

// ---- Random projects through the file, against the job reference ----

using test::Generator;
using test::Int;

// A project of 1 to 4 screens of presets (any form find_preset accepts) and the project's own
// products, 0 to 12 lines, with or without tax.
Project random_project(Generator& g) {
    Project project;
    // The empty rate means no tax; the rest mix whole, fractional and zero rates.
    const std::string rates[] = {"", "13", "6", "1.5", "9.75", "0"};
    project.buyer.tax_rate = rates[g.below(6)];
    project.buyer.customer = "客户" + std::to_string(g.below(100));
    const auto& catalogue = engine::starter_catalogue();
    // n is drawn once when the loop starts, giving 1 to 4 screens.
    for (int i = 0, n = 1 + g.below(4); i < n; ++i) {
        ProjectScreen screen{"屏" + std::to_string(i), {}, {}};
        if (g.below(2) == 0) {
            const auto& presets = engine::preset_table();
            // Only the first 15 preset entries are drawn; the model is the entry's key or its
            // button text at random.
            const engine::PresetEntry& preset = presets[static_cast<std::size_t>(g.below(15))];
            screen.model = std::string(g.below(2) == 0 ? preset.key : preset.button);
        } else {
            const engine::Product& product =
                catalogue[static_cast<std::size_t>(g.below(static_cast<int>(catalogue.size())))];
            // A catalogue product is added only once however many screens use it, since
            // find_product already finds it by name on the second draw.
            if (engine::find_product(product.name, project.products) == nullptr) {
                project.products.push_back(product);
            }
            screen.model = product.name;
        }
        screen.inputs = {g.number(1, 1, false), g.number(1, 1, false), g.number(4, 0, false),
                         g.number(3, 2, false), g.number(2, 0, false), g.number(2, 0, false),
                         g.number(3, 0, false), g.number(4, 2, false)};
        project.screens.push_back(std::move(screen));
    }
    // 0 to 12 lines, the most a file allows (ThirteenLines is refused); one line in three gets an
    // empty 数量.
    for (int i = 0, n = g.below(13); i < n; ++i) {
        project.buyer.lines.push_back({"项目" + std::to_string(i), "", 
                                       g.below(3) == 0 ? "" : g.number(4, 3, false), "项",
                                       g.number(5, 4, true)});
    }
    return project;
}

// Each screen as the window quotes it, with the model chosen directly rather than by name.
eq::Screen screen_directly(const ProjectScreen& screen, const Project& project) {
    // Precondition: a model that is not a preset names one of the project's products, as
    // random_project ensures, because find_product's result is dereferenced.
    const engine::PresetEntry* preset = engine::find_preset(screen.model);
    const eq::QuotedModel model =
        preset != nullptr ? eq::preset_model(*preset)
                          : *eq::product_model(*engine::find_product(screen.model, project.products));
    return std::get<eq::Screen>(eq::quote_screen(screen.name, model, screen.inputs));
}

TEST(ProjectFile, RandomProjectsReadBackAndGiveTheReferencesTotals) {
    // A fixed seed, so every run draws the same 300 projects and a failing round can be repeated.
    Generator g(20261213);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const Project project = random_project(g);
        // The JSON round trip must give an equal project before any figure is compared.
        const Project back = read(project_json(project));
        ASSERT_EQ(back, project);

        // The expected figures are summed in test::Int from screens quoted directly and the
        // reference's line amounts and tax, apart from quote_project's own totals.
        Int subtotal = 0;
        eq::Fen cost = 0;
        for (const ProjectScreen& screen : project.screens) {
            const eq::Screen direct = screen_directly(screen, project);
            subtotal += direct.quote.total;
            cost += direct.quote.cost;
        }
        for (const eq::ItemLine& line : project.buyer.lines) {
            subtotal += test::reference_amount(line);
        }
        const Int tax = test::reference_tax(subtotal, project.buyer.tax_rate);
        const std::variant<ProjectJob, ProjectProblem> job = quote_project(back);
        // A negative payable must be refused by quote_project rather than quoted.
        if (subtotal + tax < 0) {
            EXPECT_TRUE(std::holds_alternative<ProjectProblem>(job));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ProjectJob>(job)) << std::get<ProjectProblem>(job).message;
        const eq::Totals& totals = std::get<ProjectJob>(job).totals;
        EXPECT_EQ(totals.subtotal, static_cast<eq::Fen>(subtotal));
        EXPECT_EQ(totals.tax, static_cast<eq::Fen>(tax));
        EXPECT_EQ(totals.payable, static_cast<eq::Fen>(subtotal + tax));
        // Margin is the subtotal less the screens' cost; item lines add nothing to the cost.
        EXPECT_EQ(totals.margin, static_cast<eq::Fen>(subtotal) - cost);
    }
}

// ---- Bad files ----

struct BadFile {
    std::string name;
    std::string text;
    // Matched as a substring, so wording around the place and key may change.
    std::string message;  // what the message says, in part
};

class BadProjectFile : public testing::TestWithParam<BadFile> {};

// Each is refused, reading or quoting, with a message naming the key and its place.
TEST_P(BadProjectFile, IsRefusedNamingWhereAndWhat) {
    // project_in_file takes both a bare project file and an HTML page; a file that reads but
    // cannot be quoted must then be refused by quote_project instead.
    std::variant<Project, ProjectProblem> read = project_in_file(GetParam().text);
    std::string message;
    if (const auto* problem = std::get_if<ProjectProblem>(&read)) {
        message = problem->message;
    } else {
        const auto job = quote_project(std::get<Project>(read));
        ASSERT_TRUE(std::holds_alternative<ProjectProblem>(job));
        message = std::get<ProjectProblem>(job).message;
    }
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

// Valid format and version, left open so each case appends its own keys and closing brace.
const std::string file_head = R"({"格式": "pixtallo-quote", "版本": 1, )";
// A screen that quotes on its own, so each case fails only for the fault it adds.
const std::string main_screen = R"({"型号": "P10-4090", "长": "5.2", "高": "2.1", "报价": "2800"})";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, BadProjectFile,
    testing::Values(
        BadFile{"UnknownTopKey", file_head + R"("屏": [)" + main_screen + R"(], "备注": ""})", "未知的键“备注”"},
        BadFile{"UnknownScreenKey", file_head + R"("屏": [)" + main_screen + R"(, {"型号": "P10-4090", "宽": "2"}]})", "屏2：未知的键“宽”"},
        BadFile{"UnknownLineKey", file_head + R"("屏": [)" + main_screen + R"(], "明细": [{"名称": "a", "金额": "5"}]})", "明细1：未知的键“金额”"},
        BadFile{"UnknownProductKey", file_head + R"("产品": [{"名称": "x", "类型": "箱体", "重量": "5"}], "屏": [)" + main_screen + "]}", "产品1：未知的键“重量”"},
        BadFile{"ModelNamingNothing", file_head + R"("屏": [)" + main_screen + R"(, {"名称": "侧屏", "型号": "P2.5 室内"}]})", "屏2（侧屏）：型号“P2.5 室内”"},
        BadFile{"BadProduct", file_head + R"("产品": [{"名称": "x", "类型": "单元板", "宽": "0", "高": "160", "像素宽": "1", "像素高": "1", "边框余量": "0", "每电源带": "8"}], "屏": [)" + main_screen + "]}", "产品1：宽"},
        BadFile{"BadKind", file_head + R"("产品": [{"名称": "x", "类型": "模组"}], "屏": [)" + main_screen + "]}", "产品1：类型“模组”"},
        BadFile{"OtherFormat", R"({"格式": "other", "版本": 1, "屏": []})", "“格式”应为 \"pixtallo-quote\""},
        BadFile{"NoFormat", R"({"版本": 1, "屏": []})", "缺少“格式”"},
        BadFile{"LaterVersion", R"({"格式": "pixtallo-quote", "版本": 2, "屏": []})", "“版本”2 高于 1"},
        BadFile{"VersionAsText", R"({"格式": "pixtallo-quote", "版本": "1", "屏": []})", "“版本”应为数 1"},
        BadFile{"InvalidJson", file_head + R"("屏": [)", "不是有效的 JSON"},
        BadFile{"InvalidUtf8", file_head + "\"客户\": \"\xE6\x9D\"}", "不是有效的 UTF-8"},
        BadFile{"NumberForText", file_head + R"("屏": [{"型号": "P10-4090", "长": 5.2}]})", "屏1：“长”的值应为带引号的文本"},
        BadFile{"ScreenNotObject", file_head + R"("屏": ["P10-4090"]})", "屏1应为对象"},
        BadFile{"ScreensNotList", file_head + R"("屏": {}})", "“屏”的值应为列表"},
        BadFile{"NoScreen", file_head + R"("屏": []})", "项目中没有屏"},
        BadFile{"ThirteenLines", file_head + R"("屏": [)" + main_screen + R"(], "明细": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})", "“明细”多于 12 项"},
        BadFile{"LineWithoutName", file_head + R"("屏": [)" + main_screen + R"(], "明细": [{"数量": "2"}]})", "明细1"},
        BadFile{"ScreenWithoutQuote", file_head + R"("屏": [{"型号": "P10-4090", "长": "0", "高": "0"}]})", "屏1："},
        BadFile{"NumberOutOfRange", file_head + R"("屏": [{"长": 1E999}]})", "超出范围的数"},
        BadFile{"DeepNesting", file_head + R"("屏": [[[[[[]]]]]]})", "嵌套过深"},
        BadFile{"TopNotObject", "[1, 2]", "应为一个 JSON 对象"},
        BadFile{"PageWithoutBlock", "<!DOCTYPE html><html><body>报价单</body></html>", "没有 Pixtallo 的报价数据"}),
    test::names_from(&BadFile::name));
// clang-format on

// ---- The quote block ----

// A name holding "</script>" or "<!--" stays inside the block, and reads back as typed.
TEST(QuoteBlock, TextsThatLookLikeMarkupStayInside) {
    Project project = read(worked_job);
    // Written raw into a page, either text would end the script element early or open a comment.
    project.screens[0].name = "主屏</script><script>alert(1)</script>";
    project.buyer.customer = "<!--<script>甲";
    const std::string block = quote_block(project);
    // The only </script> left is the block's own closing tag at its very end, followed by a
    // newline.
    EXPECT_EQ(block.find("</script>"), block.size() - std::string("</script>\n").size());
    // No <! anywhere, so the customer's <!-- must be written escaped.
    EXPECT_EQ(block.find("<!"), std::string::npos);
    // Page content before the block, as on a sheet, which quote_block_json must skip to find the
    // JSON.
    const std::string page = "<p>x</p>\n" + block;
    const std::optional<std::string_view> json = quote_block_json(page);
    ASSERT_TRUE(json);
    // The escaped texts read back equal to what was set.
    EXPECT_EQ(read(*json), project);
}

// Both sheets of a job carry the job, and the sheet's own number, which a revision of it names.
TEST(QuoteBlock, BothSheetsCarryTheirJob) {
    const Project project = read(worked_job);
    Project numbered = project;
    // A sheet read back gives the job plus the sheet's number, here the heading's "1".
    numbered.number = "1";
    const ProjectJob& job = worked_job_quoted();
    const eq::SellerProfile seller;
    // The customer and costing sheets each embed the same job.
    for (const SheetKind kind : {SheetKind::Customer, SheetKind::Costing}) {
        const std::string html = sheet_html(
            kind, {job.screens[0].quote, job.totals, project.buyer, seller, {"1", "今天"}, job.screens});
        const std::variant<Project, ProjectProblem> back = project_in_file(html);
        ASSERT_TRUE(std::holds_alternative<Project>(back)) << std::get<ProjectProblem>(back).message;
        EXPECT_EQ(std::get<Project>(back), numbered);
    }
}

// A sheet of one quote carries it as a project of one unnamed screen with its inputs as typed.
TEST(QuoteBlock, ASheetOfOneQuoteCarriesItsInputsAsTyped) {
    const ProjectJob& job = worked_job_quoted();
    const eq::Quote& side = job.screens[1].quote;
    const eq::BuyerEntries buyer;
    const eq::Totals totals = std::get<eq::Totals>(eq::make_totals(side, buyer));
    // Without a screens list sheet_project turns the one quote into a project, rebuilding the
    // product the quote used.
    const Project project = sheet_project({side, totals, buyer, {}, {}});
    ASSERT_EQ(project.screens.size(), 1u);
    EXPECT_EQ(project.screens[0],
              (ProjectScreen{"", "P2.5 室内全彩", {"2", "1", "800", "160", "75", "30", "0", "5200"}}));
    ASSERT_EQ(project.products.size(), 1u);
    // The product comes back with its allowance of 40, so the model resolves when the project is
    // quoted.
    EXPECT_EQ(project.products[0].allowance_mm, "40");
    // With no lines and no tax, quoting the rebuilt project gives back the quote's own total,
    // 10192.00 yuan.
    EXPECT_EQ(quoted(project).totals.payable, side.total);
}

}  // namespace
}  // namespace pixtallo::documents
