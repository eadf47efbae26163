// --format html: the options that ask for a sheet, and the sheet of one quote.

#include "app/quote/reports/html_report.hpp"

#include <gtest/gtest.h>
#include <vector>

#include "app/quote/cli/options.hpp"

namespace pixtallo::app::quote {
namespace {

using documents::SheetKind;

TEST(HtmlOptions, HtmlIsForOnePresetAndSheetChoosesWhich) {
    struct Case {
        std::vector<std::string_view> args;
        SheetKind sheet;
    };
    const Case cases[] = {
        {{"--preset", "P10-4090", "--format", "html"}, SheetKind::Customer},
        {{"--format=html", "--preset", "按钮1", "--sheet", "customer"}, SheetKind::Customer},
        {{"--sheet", "costing", "--preset", "P10-4090", "--format", "html"}, SheetKind::Costing},
        {{"--preset", "P10-4090", "--width", "5.2", "--format", "html", "--sheet=costing"},
         SheetKind::Costing},
    };
    for (const Case& c : cases) {
        const cli::Options options = cli::parse_options(c.args);
        EXPECT_EQ(options.mode, cli::Mode::Quote);
        EXPECT_EQ(options.format, cli::Format::Html);
        EXPECT_EQ(options.sheet, c.sheet) << ::testing::PrintToString(c.args);
    }
}

TEST(HtmlOptions, UsageErrorsNameTheProblem) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--format", "html"}, "--format html, pdf and png write the sheet of one quote: give --preset"},
        {{"--width", "5", "--format", "html", "--sheet", "costing"},
         "--format html, pdf and png write the sheet of one quote: give --preset"},
        {{"--batch", "--format", "html"}, "--batch writes csv or json (JSON Lines)"},
        {{"--preset", "P10-4090", "--sheet", "costing"}, "--sheet goes with --format html, pdf or png"},
        {{"--preset", "P10-4090", "--format", "json", "--sheet", "customer"},
         "--sheet goes with --format html, pdf or png"},
        {{"--batch", "--sheet", "costing"}, "--sheet goes with --format html, pdf or png"},
        {{"--preset", "P10-4090", "--format", "html", "--sheet", "internal"},
         "unknown sheet 'internal' (customer or costing)"},
        {{"--preset", "P10-4090", "--format", "html", "--sheet"}, "option --sheet needs a value"},
        {{"--preset", "P10-4090", "--format", "html", "--sheet", "costing", "--sheet=customer"},
         "option --sheet given twice"},
    };
    for (const auto& [args, message] : cases) {
        try {
            cli::parse_options(args);
            ADD_FAILURE() << "no usage error for " << ::testing::PrintToString(args);
        } catch (const cli::UsageError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(HtmlReport, HeadingIsTheMomentsNumberAndDate) {
    const struct {
        engine::CalendarTime time;
        std::string number;
        std::string date;
    } cases[] = {
        {{2026, 12, 12, 15, 49, 38}, "20261212-154938", "2026年12月12日"},
        {{2027, 1, 5, 7, 3, 9}, "20270105-070309", "2027年1月5日"},
        {{2026, 12, 31, 23, 59, 59}, "20261231-235959", "2026年12月31日"},
    };
    for (const auto& c : cases) {
        const documents::SheetHeading heading = reports::sheet_heading_at(c.time);
        EXPECT_EQ(heading.number, c.number);
        EXPECT_EQ(heading.date, c.date);
    }
}

PresetQuote quoted(const std::string& width) {
    InputTexts inputs;
    inputs[0] = width;
    inputs[1] = "2.1";
    inputs[7] = "2800";
    return quote_preset(*engine::find_preset("P10-4090"), inputs);
}

TEST(HtmlReport, AppendsTheSheetOrSaysWhyThereIsNone) {
    const documents::SheetHeading heading{"20261212-154938", "2026年12月12日"};
    const engine::quote::SellerProfile seller;
    engine::quote::BuyerEntries buyer;
    for (const SheetKind kind : {SheetKind::Customer, SheetKind::Costing}) {
        const reports::SheetEntries entries{kind, buyer, seller, heading};
        std::string out = "before";
        EXPECT_EQ(reports::append_html_sheet(out, quoted("5.2"), entries), std::nullopt);
        ASSERT_TRUE(out.starts_with("before<!DOCTYPE html>")) << out.substr(0, 40);
        EXPECT_NE(
            out.find("<title>" + std::string(documents::sheet_title(kind)) + " 20261212-154938"),
            std::string::npos);
        EXPECT_NE(out.find("31,449.60"), std::string::npos);

        out = "before";
        const auto none = reports::append_html_sheet(out, quoted("0.1"), entries);
        ASSERT_TRUE(none.has_value());
        EXPECT_EQ(none->reason, "不足一块单元板");
        EXPECT_EQ(out, "before");
    }
    // A discount beyond the screen's price stops the sheet, naming the figure.
    buyer.lines = {engine::quote::lump_sum("优惠", "-40000")};
    std::string out = "before";
    const auto none = reports::append_html_sheet(
        out, quoted("5.2"), {SheetKind::Customer, buyer, seller, heading});
    ASSERT_TRUE(none.has_value());
    EXPECT_NE(none->reason.find("合计"), std::string::npos) << none->reason;
    EXPECT_EQ(out, "before");
}

}  // namespace
}  // namespace pixtallo::app::quote
