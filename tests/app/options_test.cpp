#include "app/quote/cli/options.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pixtallo::app::quote::cli {
namespace {

Options parse(std::vector<std::string_view> args) {
    return parse_options(args);
}

TEST(Options, AFieldOptionTakesItsValueAsGiven) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--width", "5.2"}, "5.2"},   {{"--width=5.2"}, "5.2"},
        {{"--width", "-5.2"}, "-5.2"}, {{"--width", "--height"}, "--height"},
        {{"--width", ""}, ""},         {{"--width="}, ""},
        {{"--width=a=b"}, "a=b"},      {{"--width", " ５.２ "}, " ５.２ "},
    };
    for (const auto& [args, width] : cases) {
        const Options options = parse(args);
        EXPECT_EQ(options.inputs[0], width);
        EXPECT_EQ(options.inputs[1], "");
    }
}

TEST(Options, EachFieldOptionFillsItsOwnField) {
    const Options options =
        parse({"--price", "8", "--other", "7", "--frame-price", "6", "--psu-price", "5",
               "--module-price", "4", "--card", "3", "--height", "2", "--width", "1"});
    EXPECT_EQ(options.inputs, (InputTexts{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST(Options, ModeFollowsPresetAndBatch) {
    struct Case {
        std::vector<std::string_view> args;
        Mode mode;
        std::string_view preset_key;  // for Mode::Quote
        std::string batch_file;       // for Mode::Batch; the search for Mode::History
    };
    const Case cases[] = {
        {{}, Mode::Compare, "", ""},
        {{"--width", "5"}, Mode::Compare, "", ""},
        {{"--preset", "p10-4090"}, Mode::Quote, "P10-4090", ""},
        {{"--preset", "按钮12"}, Mode::Quote, "P12.5-4590", ""},
        {{"--preset=P12.5 4590 边框"}, Mode::Quote, "P12.5-4590", ""},
        {{"--batch"}, Mode::Batch, "", "-"},
        {{"--batch", "-"}, Mode::Batch, "", "-"},
        {{"rows.csv", "--batch"}, Mode::Batch, "", "rows.csv"},
        {{"--batch=rows.csv", "--format", "csv"}, Mode::Batch, "", "rows.csv"},
        {{"--batch", "--", "-rows.csv"}, Mode::Batch, "", "-rows.csv"},
        {{"--width", "5", "--help", "--bogus"}, Mode::Help, "", ""},
        {{"--width", "--help"}, Mode::Compare, "", ""},
        {{"--version", "--bogus"}, Mode::Version, "", ""},
        {{"--batch", "--version"}, Mode::Version, "", ""},
        {{"--width", "--version"}, Mode::Compare, "", ""},
        {{"--quote-file", "job.json"}, Mode::QuoteFile, "", ""},
        {{"--history"}, Mode::History, "", ""},
        {{"--history", "ＳＨＥＮ 2026"}, Mode::History, "", "ＳＨＥＮ 2026"},
        {{"--format", "json", "shen", "--history", "--log", "a.csv"}, Mode::History, "", "shen"},
        {{"--history=-甲"}, Mode::History, "", "-甲"},
        {{"--format", "html", "--quote-file=报价单.html", "--sheet", "costing"},
         Mode::QuoteFile,
         "",
         ""},
    };
    for (const Case& c : cases) {
        const Options options = parse(c.args);
        EXPECT_EQ(options.mode, c.mode) << ::testing::PrintToString(c.args);
        if (c.mode == Mode::History) {
            EXPECT_EQ(options.history_query, c.batch_file);
        }
        if (c.mode == Mode::Quote) {
            EXPECT_EQ(options.preset->key, c.preset_key);
        }
        if (c.mode == Mode::Batch) {
            EXPECT_EQ(options.batch_file, c.batch_file);
        }
    }
}

TEST(Options, BuyerOptionsFillTheEntriesInOrder) {
    const Options options =
        parse({"--format", "html", "--preset", "P10-4090", "--customer", "甲公司", "--project=大屏",
               "--contact", "王经理", "--phone", "138 0000 0000", "--tax-rate", "13％", "--extra",
               "安装调试费=3000", "--extra", "a=b=-500", "--profile", "我的.ini"});
    EXPECT_EQ(options.buyer.customer, "甲公司");
    EXPECT_EQ(options.buyer.project, "大屏");
    EXPECT_EQ(options.buyer.contact, "王经理");
    EXPECT_EQ(options.buyer.phone, "138 0000 0000");
    EXPECT_EQ(options.buyer.tax_rate, "13％");  // as typed; the engine reads the sign
    using engine::quote::lump_sum;
    EXPECT_EQ(options.buyer.lines[0], (lump_sum("安装调试费", "3000")));
    EXPECT_EQ(options.buyer.lines[1], (lump_sum("a=b", "-500")));  // the amount holds no '='
    EXPECT_EQ(options.buyer.lines.size(), 2u);
    EXPECT_EQ(options.profile_file, "我的.ini");
}

TEST(Options, UsageErrorsNameTheProblem) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-w"}, "unknown option '-w'"},
        {{"--preset", "P99"}, "unknown preset 'P99'"},
        {{"--preset"}, "option --preset needs a value"},
        {{"--format", "xml"}, "unknown format 'xml' (text, csv, json, html, pdf or png)"},
        {{"--width", "1", "--width=2"}, "option --width given twice"},
        {{"--width", "\xFF"}, "the value of --width is not valid UTF-8"},
        {{"rows.csv"}, "unexpected argument 'rows.csv'"},
        {{"--batch", "a.csv", "b.csv"}, "unexpected argument 'b.csv'"},
        {{"--batch", "--preset", "P10-4090"},
         "--batch takes the preset and the fields from its file"},
        {{"--price", "1", "--batch"}, "--batch takes the preset and the fields from its file"},
        {{"--batch", "--format", "text"}, "--batch writes csv or json (JSON Lines)"},
        {{"--format", "html", "--extra", "安装调试费 3000"},
         "--extra '安装调试费 3000' is not NAME=AMOUNT, e.g. 安装调试费=3000"},
        {{"--format", "html", "--extra", "运输费=1,500"},
         "--extra '运输费=1,500': the amount is not a plain number of yuan, e.g. 3000 or -500"},
        {{"--format", "json", "--extra", "\xFF=1"}, "the value of --extra is not valid UTF-8"},
        {{"--format", "html", "--tax-rate", "13%%"},
         "--tax-rate '13%%' is not a percentage from 0 to 100 with at most four decimals, e.g. 13 "
         "or 1.5"},
        {{"--customer", "甲公司", "--customer", "乙"}, "option --customer given twice"},
        {{"--customer", "甲公司"},
         "the buyer and extra lines go with --format html, pdf, png or json"},
        {{"--format", "csv", "--tax-rate", "13"},
         "the buyer and extra lines go with --format html, pdf, png or json"},
        {{"--batch", "--format", "json", "--phone", "1"},
         "the buyer and extra lines go with --format html, pdf, png or json"},
        {{"--format", "json", "--profile", "p.ini"},
         "--profile goes with --format html, pdf or png"},
        {{"--format", "html", "--profile", "a", "--profile", "b"}, "option --profile given twice"},
        {{"--quote-file", "a.json", "--quote-file", "b.json"}, "option --quote-file given twice"},
        {{"--quote-file", "a.json", "--preset", "P10-4090"},
         "--quote-file takes the screens and their fields from its file"},
        {{"--quote-file", "a.json", "--width", "5"},
         "--quote-file takes the screens and their fields from its file"},
        {{"--quote-file", "a.json", "--batch"},
         "--quote-file takes the screens and their fields from its file"},
        {{"--quote-file", "a.json", "b.json"},
         "--quote-file takes the screens and their fields from its file"},
        {{"--quote-file", "a.json", "--format", "json", "--customer", "甲"},
         "--quote-file takes the buyer and the lines from its file"},
        {{"--quote-file", "a.json", "--products", "p.csv"},
         "--quote-file takes its products from its file"},
        {{"--quote-file", "a.json", "--format", "csv"},
         "--quote-file writes text, json, html, pdf or png"},
        {{"--quote-file", "a.json", "--profile", "p.ini"},
         "--profile goes with --format html, pdf or png"},
        {{"--quote-file", "a.json", "--sheet", "costing"},
         "--sheet goes with --format html, pdf or png"},
        {{"--quote-file", "a.json", "--format", "pdf"},
         "--format pdf and png write a file: give --output FILE"},
        {{"--preset", "P10-4090", "--format", "pdf"},
         "--format pdf and png write a file: give --output FILE"},
        {{"--preset", "P10-4090", "--format", "png", "--browser", "/usr/bin/chromium"},
         "--format pdf and png write a file: give --output FILE"},
        {{"--preset", "P10-4090", "--format", "pdf", "--output", ""}, "--output needs a file name"},
        {{"--preset", "P10-4090", "--format", "html", "--output", "q.html"},
         "--output goes with --format pdf or png"},
        {{"--output", "q.pdf"}, "--output goes with --format pdf or png"},
        {{"--preset", "P10-4090", "--browser", "chromium"},
         "--browser goes with --format pdf or png"},
        {{"--format", "pdf", "--output", "a.pdf", "--output", "b.pdf"},
         "option --output given twice"},
        {{"--format", "png", "--output", "q.png"},
         "--format html, pdf and png write the sheet of one quote: give --preset"},
        {{"--batch", "--format", "pdf", "--output", "q.pdf"},
         "--batch writes csv or json (JSON Lines)"},
        {{"--history", "--preset", "P10-4090"},
         "--history takes only a search TEXT, --format and --log"},
        {{"--history", "--width", "5"}, "--history takes only a search TEXT, --format and --log"},
        {{"--history", "--batch"}, "--history takes only a search TEXT, --format and --log"},
        {{"--history", "--bom"}, "--history takes only a search TEXT, --format and --log"},
        {{"--history", "--customer", "甲"},
         "--history takes only a search TEXT, --format and --log"},
        {{"--history", "--quote-file", "a.json"},
         "--history takes only a search TEXT, --format and --log"},
        {{"--history", "--format", "pdf", "--output", "q.pdf"},
         "--history takes only a search TEXT, --format and --log"},
        {{"--history", "--format", "html"}, "--history writes text, csv or json"},
        {{"--history", "a", "b"}, "unexpected argument 'b'"},
        {{"--history", "\xFF"}, "the value of --history is not valid UTF-8"},
        {{"--history", "--history"}, "option --history given twice"},
        {{"--history", "--log", "a.csv", "--log", "b.csv"}, "option --log given twice"},
        {{"--log", "a.csv"}, "--log goes with --history"},
    };
    for (const auto& [args, message] : cases) {
        try {
            parse(args);
            ADD_FAILURE() << "no usage error for " << ::testing::PrintToString(args);
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(Options, PdfAndPngTakeTheSheetsOptionsAndTheirOutput) {
    const Options options = parse({"--preset", "P10-4090", "--format", "png", "--sheet", "costing",
                                   "--customer", "甲公司", "--profile", "我的.ini", "--output",
                                   "报价单.png", "--browser", "/opt/浏览器/chrome"});
    EXPECT_EQ(options.mode, Mode::Quote);
    EXPECT_EQ(options.format, Format::Png);
    EXPECT_EQ(options.sheet, documents::SheetKind::Costing);
    EXPECT_EQ(options.buyer.customer, "甲公司");
    EXPECT_EQ(options.output_file, "报价单.png");
    EXPECT_EQ(options.browser, "/opt/浏览器/chrome");
    EXPECT_EQ(parse({"--preset", "P10-4090", "--format=pdf", "--output=q.pdf"}).format,
              Format::Pdf);
}

TEST(Options, TwelveExtraLinesFitAndAThirteenthIsRefused) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 12; ++i) {
        texts.push_back("项目" + std::to_string(i) + "=" + std::to_string(i));
    }
    std::vector<std::string_view> args = {"--format", "html", "--preset", "P10-4090"};
    for (std::size_t i = 0; i < 12; ++i) {
        args.insert(args.end(), {"--extra", texts[i]});
    }
    EXPECT_EQ(parse(args).buyer.lines.size(), 12u);
    args.push_back(
        "--extra="
        "项目13=13");
    try {
        parse(args);
        ADD_FAILURE() << "a thirteenth --extra was taken";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "at most 12 --extra lines: the sheet has room for twelve");
    }
}

}  // namespace
}  // namespace pixtallo::app::quote::cli
