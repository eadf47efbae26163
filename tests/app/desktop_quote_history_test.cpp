// The quote history on recording desktop services: each kept sheet gets its row in the quote
// log; a log that cannot be written keeps neither the sheet nor its opening back, and is told in
// one message; the menu's item opens the log.

#include "app/window/desktop_quote_history.hpp"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "documents/project_job.hpp"
#include "documents/quote_block.hpp"
#include "documents/quote_log_row.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "launch/fake/fake_process_services.hpp"
#include "tests/engine/worked_example.hpp"

namespace pixtallo::app::window {
namespace {

namespace quote = engine::quote;

const std::string folder = "/home/user/Documents/Pixtallo";
const std::string log_path = folder + "/报价记录.csv";

class KeptSheets : public testing::Test {
  protected:
    KeptSheets() { buyer.customer = "甲公司"; }

    ui::KeptSheet keep(documents::SheetKind kind, std::string number = {}) {
        return history.keep_and_open_sheet({kind, sheet_quote, totals, buyer, seller, number});
    }

    launch::fake::FakeProcessServices services;
    launch::fake::FakeBrowserServices browsers;
    DesktopQuoteHistory history{services, browsers};
    quote::Quote sheet_quote = test::worked_example_quote();
    quote::BuyerEntries buyer;
    quote::Totals totals = std::get<quote::Totals>(quote::make_totals(sheet_quote, buyer));
    quote::SellerProfile seller;
};

// A 报价单 and its 成本明细: one row each, naming the sheet's own file, after the header.
TEST_F(KeptSheets, EachSheetGetsItsRowInTheLog) {
    const ui::KeptSheet customer = keep(documents::SheetKind::Customer);
    const ui::KeptSheet costing = keep(documents::SheetKind::Costing, customer.number);
    EXPECT_EQ(customer.failure + customer.warning, "");
    EXPECT_EQ(costing.failure + costing.warning, "");
    const std::string& log = services.files.at(log_path);
    const std::string rows = log.substr(documents::quote_log_start().size());
    EXPECT_TRUE(log.starts_with(documents::quote_log_start()));
    EXPECT_TRUE(rows.starts_with("20261212-154938,2026-12-12 15:49:38,报价单,甲公司,")) << rows;
    EXPECT_NE(rows.find(",报价单-20261212-154938-甲公司.html,\r\n20261212-154938,"
                        "2026-12-12 15:49:38,成本明细,甲公司,"),
              std::string::npos)
        << rows;
    EXPECT_TRUE(rows.ends_with(",成本明细-20261212-154938-甲公司.html,\r\n")) << rows;
    EXPECT_TRUE(services.files.contains(folder + "/成本明细-20261212-154938-甲公司.html"));
}

// The second sheet of the same second is kept as copy 2; its row names that file.
TEST_F(KeptSheets, ARowNamesTheFileTheSheetWasKeptIn) {
    keep(documents::SheetKind::Customer);
    const ui::KeptSheet second = keep(documents::SheetKind::Customer);
    EXPECT_EQ(second.number, "20261212-154938-2");
    EXPECT_TRUE(services.files.at(log_path).ends_with(
        "20261212-154938-2,2026-12-12 15:49:38,报价单,甲公司,,,,P10 4090边框,5.2,2.1,5.2,2.16,"
        "11.232,2800,31449.60,0.00,31449.60,,31449.60,24142.00,7307.60,23.2%,"
        "报价单-20261212-154938-2-甲公司.html,\r\n"));
}

// A revision names the sheet it revises on the sheet and in its row; the history reads the row
// back, and a row's file is found in the history's folder.
TEST_F(KeptSheets, ARevisionSaysWhatItRevisesAndTheHistoryReadsItBack) {
    const ui::KeptSheet kept = history.keep_and_open_sheet({documents::SheetKind::Customer,
                                                            sheet_quote, totals, buyer, seller,
                                                            {}, {}, "20261201-090000"});
    EXPECT_NE(services.files.at(kept.path).find("修订自 报价单号 20261201-090000"),
              std::string::npos);
    EXPECT_TRUE(services.files.at(log_path).ends_with(
        ",报价单-20261212-154938-甲公司.html,20261201-090000\r\n"));
    const ui::LogRecords log = history.read_log();
    EXPECT_EQ(log.problem, "");
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].revises, "20261201-090000");
    const std::string path = history.kept_file_path(log.records[0].file);
    EXPECT_EQ(path, kept.path);
    EXPECT_TRUE(history.file_exists(path));
    EXPECT_FALSE(history.file_exists(folder + "/报价单-没有.html"));
}

// The log refused: the sheet is kept and opened all the same, and one message says why.
TEST_F(KeptSheets, ALogThatCannotBeWrittenStillLetsTheSheetThrough) {
    struct Case {
        const char* what;
        void (*arrange)(launch::fake::FakeProcessServices&);
        std::string problem;
    };
    const Case cases[] = {
        {"open in Excel",
         [](launch::fake::FakeProcessServices& s) { s.locked_files.insert(log_path); },
         "报价记录未更新：" + log_path +
             " 正在被其他程序（如 Excel）使用，请在 Excel 中关闭它后再试。"},
        {"read-only",
         [](launch::fake::FakeProcessServices& s) {
             s.unwritable_files[log_path] = "Permission denied";
         },
         "报价记录未更新：无法写入 " + log_path + "：Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        launch::fake::FakeProcessServices refusing;
        c.arrange(refusing);
        DesktopQuoteHistory refused{refusing, browsers};
        const ui::KeptSheet kept = refused.keep_and_open_sheet(
            {documents::SheetKind::Customer, sheet_quote, totals, buyer, seller, {}});
        const std::string sheet = folder + "/报价单-20261212-154938-甲公司.html";
        EXPECT_EQ(kept.warning, c.problem);
        EXPECT_EQ(kept.failure, "");
        EXPECT_EQ(kept.number, "20261212-154938");
        EXPECT_TRUE(refusing.files.contains(sheet));
        EXPECT_EQ(refusing.calls.back(), "shell_open " + sheet);
        EXPECT_FALSE(refusing.files.contains(log_path));
    }
}

// Neither logged nor opened: both in the one message, the sheet's own first.
TEST_F(KeptSheets, AnUnopenedSheetAndAnUnwrittenLogAreOneMessage) {
    services.shell_ok = false;
    services.unwritable_files[log_path] = "Permission denied";
    const ui::KeptSheet kept = keep(documents::SheetKind::Costing);
    EXPECT_EQ(kept.failure, "");
    EXPECT_EQ(kept.warning, "成本明细已保存在 " + folder +
                                "/成本明细-20261212-154938-甲公司.html，但无法打开它。\n"
                                "报价记录未更新：无法写入 " +
                                log_path + "：Permission denied");
}

TEST_F(KeptSheets, ASheetNotKeptIsNotLogged) {
    services.unwritable_files[folder + "/报价单-20261212-154938-甲公司.html"] = "Disk full";
    const ui::KeptSheet kept = keep(documents::SheetKind::Customer);
    EXPECT_EQ(kept.failure,
              "无法写入文件 " + folder + "/报价单-20261212-154938-甲公司.html：Disk full");
    EXPECT_EQ(kept.warning, "");
    EXPECT_EQ(kept.number, "");
    EXPECT_FALSE(services.files.contains(log_path));
}

// A sheet saved as a PDF is kept first, unlogged and unopened; its row, once logged, names the
// file it is given with the sheet's own number and time.
TEST_F(KeptSheets, ASheetKeptAloneIsLoggedLaterUnderTheFileGiven) {
    const ui::SheetOrder order{
        documents::SheetKind::Customer, sheet_quote, totals, buyer, seller, {}};
    const ui::KeptSheet kept = history.keep_sheet(order);
    const std::string sheet = folder + "/报价单-20261212-154938-甲公司.html";
    EXPECT_EQ(kept.failure + kept.warning, "");
    EXPECT_EQ(kept.path, sheet);
    EXPECT_EQ(kept.name, "报价单-20261212-154938-甲公司.html");
    EXPECT_TRUE(services.files.contains(sheet));
    EXPECT_FALSE(services.files.contains(log_path));
    for (const std::string& call : services.calls) {
        EXPECT_FALSE(call.starts_with("shell_open")) << call;
    }

    services.time.second = 59;  // printing took a while: the row keeps the sheet's time
    EXPECT_EQ(history.log_sheet(order, kept, "报价单-20261212-154938-甲公司.pdf"), "");
    const std::string& log = services.files.at(log_path);
    EXPECT_TRUE(log.substr(documents::quote_log_start().size())
                    .starts_with("20261212-154938,2026-12-12 15:49:38,报价单,甲公司,"))
        << log;
    EXPECT_TRUE(log.ends_with(",报价单-20261212-154938-甲公司.pdf,\r\n")) << log;

    services.unwritable_files[log_path] = "Permission denied";
    EXPECT_EQ(history.log_sheet(order, kept, kept.name),
              "报价记录未更新：无法写入 " + log_path + "：Permission denied");
}

// A kept sheet read back as pixtallo-quote --quote-file reads it: the same buyer, lines and
// figures, for both sheets.
TEST_F(KeptSheets, AKeptSheetQuotesAgainToTheSameFigures) {
    buyer.tax_rate = "13";
    buyer.lines = {{"接收卡", "A8s", "26", "张", "85"}, {"优惠", "", "1", "项", "-500"}};
    totals = std::get<quote::Totals>(quote::make_totals(sheet_quote, buyer));
    for (const documents::SheetKind kind :
         {documents::SheetKind::Customer, documents::SheetKind::Costing}) {
        keep(kind);
        const std::string sheet = folder + "/" + std::string(documents::sheet_file_prefix(kind)) +
                                  "-20261212-154938-甲公司.html";
        const auto project = documents::project_in_file(services.files.at(sheet));
        ASSERT_TRUE(std::holds_alternative<documents::Project>(project));
        EXPECT_EQ(std::get<documents::Project>(project).buyer, buyer);
        const auto job = documents::quote_project(std::get<documents::Project>(project));
        ASSERT_TRUE(std::holds_alternative<documents::ProjectJob>(job));
        const quote::Totals& again = std::get<documents::ProjectJob>(job).totals;
        EXPECT_EQ(again.subtotal, totals.subtotal);
        EXPECT_EQ(again.tax, totals.tax);
        EXPECT_EQ(again.payable, 3747035);
        EXPECT_EQ(again.margin, totals.margin);
        EXPECT_EQ(again.payable_in_capitals, "叁万柒仟肆佰柒拾元叁角伍分");
    }
}

// A job of two screens, one of them the user's own product, kept and read back: the screens with
// their names, 型号 and inputs, the product whole, and the same totals.
TEST_F(KeptSheets, AKeptJobQuotesAgainScreenByScreen) {
    const engine::Product product = test::side_screen_product();
    std::vector<quote::Screen> screens;
    for (const auto& [name, model, inputs] :
         {std::tuple{"主屏", quote::preset_model(*engine::find_preset("按钮1")),
                     quote::ScreenInputs{"5.2", "2.1", "1500", "95", "75", "30", "500", "2800"}},
          std::tuple{"侧屏", *quote::product_model(product),
                     quote::ScreenInputs{"2", "1", "800", "160", "75", "30", "0", "5200"}}}) {
        screens.push_back(std::get<quote::Screen>(quote::quote_screen(name, model, inputs)));
    }
    buyer.tax_rate = "13";
    buyer.lines = {{"接收卡", "", "26", "张", "85"}, {"优惠", "", "1", "项", "-500"}};
    totals = std::get<quote::Totals>(quote::make_totals(screens, buyer));
    history.keep_and_open_sheet({documents::SheetKind::Customer,
                                 screens.front().quote,
                                 totals,
                                 buyer,
                                 seller,
                                 {},
                                 screens});
    const auto project = documents::project_in_file(
        services.files.at(folder + "/报价单-20261212-154938-甲公司.html"));
    ASSERT_TRUE(std::holds_alternative<documents::Project>(project));
    const documents::Project& read = std::get<documents::Project>(project);
    ASSERT_EQ(read.screens.size(), 2u);
    EXPECT_EQ(read.screens[0], (documents::ProjectScreen{"主屏", "P10-4090", screens[0].inputs}));
    EXPECT_EQ(read.screens[1],
              (documents::ProjectScreen{"侧屏", "P2.5 室内全彩", screens[1].inputs}));
    EXPECT_EQ(read.products, std::vector{product});
    const auto job = documents::quote_project(read);
    ASSERT_TRUE(std::holds_alternative<documents::ProjectJob>(job));
    EXPECT_EQ(std::get<documents::ProjectJob>(job).totals.payable, 4898731);
    EXPECT_EQ(std::get<documents::ProjectJob>(job).totals.margin, totals.margin);
}

}  // namespace
}  // namespace pixtallo::app::window
