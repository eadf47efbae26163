/*
 * Renders the customer and costing HTML sheets from a hand-built worked quote and checks them as a
 * reader would see them. visible_text strips tags and decodes entities so expected phrases can be
 * found, and element_names and class_names list what the markup uses. sheet() builds the totals
 * with make_totals and passes them to sheet_html, so each test varies only the quote, heading,
 * buyer entries or seller profile. The tests cover which figures each kind shows or hides,
 * escaping of every typed text, print layout, line breaks, long terms and large counts.
 */
#include "documents/sheets.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "documents/html_text.hpp"
#include "engine/presets.hpp"
#include "tests/documents/without_quote_block.hpp"

namespace pixtallo::documents {
namespace {

using namespace engine;
using namespace engine::quote;

// The worked example as make_quote gives it for 按钮1 with 5.2 x 2.1 and the usual prices.
Quote worked_example() {
    // The fields are kept consistent with each other: 16 × 32 = 512 and 13 × 16 = 208 pixels, 5.2
    // × 2.16 = 11.232 square metres, and 11.232 × 2800 = 31,449.60 yuan.
    Quote quote{};
    quote.preset = find_preset("P10-4090");
    quote.model = "P10 4090边框";
    quote.module_type = "P10";
    quote.frame_profile = "4090";
    quote.unit_width_mm = "320";
    quote.unit_height_mm = "160";
    quote.unit_pixels = {32, 16};
    quote.modules_across = 16;
    quote.modules_down = 13;
    quote.modules = 208;
    quote.screen_width = "5.2";
    quote.screen_height = "2.16";
    quote.screen_area = "11.232";
    quote.pixels_across = 512;
    quote.pixels_down = 208;
    quote.max_power_watts = "5200";
    quote.max_power_kilowatts = "5.2";
    quote.supplies = "26";
    quote.supplies_to_order = 26;
    quote.price_per_square_metre = "2800";
    // Money is in fen, so 3144960 prints as 31,449.60. The margin is total minus cost, 3144960 −
    // 2414200 = 730760, which is 23.2% of the total.
    quote.total = 3144960;
    quote.cost = 2414200;
    quote.margin = 730760;
    quote.margin_rate = "23.2%";
    quote.total_in_capitals = "叁万壹仟肆佰肆拾玖元陆角整";
    // Each line's amount in fen is quantity times unit price, as 208 × 95 yuan = 1976000 fen and 2
    // × 5.12 × 30 = 30720 fen. The six amounts sum to the cost, 2414200.
    quote.costing = {{
        {"单元板", "208", "块", "95", 1976000},
        {"电源", "26", "个", "75", 195000},
        {"控制卡", "1", "套", "1500", 150000},
        {"边框（长）", "2 × 5.12", "米", "30", 30720},
        {"边框（高）", "2 × 2.08", "米", "30", 12480},
        {"其它费用", "1", "项", "500", 50000},
    }};
    return quote;
}

// Most tests use this heading. Its number also appears in the page title and in several expected
// phrases.
const SheetHeading heading{"20261212-154938", "2026年12月12日"};

// A sheet of `quote` with the entries and profile given, none by default.
std::string sheet(SheetKind kind, const Quote& quote, const SheetHeading& head = heading,
                  const BuyerEntries& buyer = {}, const SellerProfile& seller = {}) {
    // make_totals returns a variant, and std::get throws if it holds anything other than Totals,
    // which fails the test before any sheet is rendered.
    const Totals totals = std::get<Totals>(make_totals(quote, buyer));
    return sheet_html(kind, {quote, totals, buyer, seller, head});
}

// What a reader sees in the body: tags dropped, entities decoded, runs of blanks made one space.
std::string visible_text(const std::string& html) {
    // Only the body is read, so the title and the style sheet never match an expected phrase.
    const std::size_t body = html.find("<body");
    EXPECT_NE(body, std::string::npos);
    std::string text;
    bool in_tag = false;
    for (std::size_t i = body; i < html.size(); ++i) {
        const char c = html[i];
        // Inside a tag every character is dropped up to the closing '>'.
        if (in_tag) {
            in_tag = c != '>';
            continue;
        }
        if (c == '<') {
            in_tag = true;
            // Each tag becomes one space, so adjacent cells read as words. An expected phrase that
            // ends in a space therefore also checks that the cell ends there.
            text += ' ';
            continue;
        }
        if (c == '&') {
            // Only these five entities are decoded. Any other '&' fails the test, so an ampersand
            // left unescaped in the output is caught.
            static const std::pair<std::string_view, char> entities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
            bool decoded = false;
            for (const auto& [entity, character] : entities) {
                if (html.compare(i, entity.size(), entity) == 0) {
                    text += character;
                    // Moves to the entity's last character; the loop's ++i then steps past it.
                    i += entity.size() - 1;
                    decoded = true;
                    break;
                }
            }
            EXPECT_TRUE(decoded) << "unknown entity at " << html.substr(i, 12);
            continue;
        }
        text += c == '\n' ? ' ' : c;
    }
    std::string collapsed;
    for (const char c : text) {
        // A space is kept only after a non-space, so runs collapse to one space and leading spaces
        // vanish. One trailing space may remain.
        if (c != ' ' || (!collapsed.empty() && collapsed.back() != ' ')) {
            collapsed += c;
        }
    }
    return collapsed;
}

// The element names in `html`.
std::set<std::string> element_names(const std::string& html) {
    std::set<std::string> names;
    // Accepts letters and digits only. '<!--' therefore yields the name '!', and an unescaped
    // '1<2>3' yields '2'. Neither is in sheet_elements, so such leaks fail the test.
    const auto is_name_char = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    for (std::size_t open = html.find('<'); open != std::string::npos;
         open = html.find('<', open + 1)) {
        std::size_t begin = open + 1;
        if (begin < html.size() && html[begin] == '/') {
            ++begin;
        }
        if (begin >= html.size() || !(html[begin] == '!' || is_name_char(html[begin]))) {
            continue;  // not a tag: a bare "<" in text
        }
        std::size_t end = begin + 1;
        while (end < html.size() && is_name_char(html[end])) {
            ++end;
        }
        // A closing tag's name is read after its '/', so it counts as the same element as its
        // opening tag.
        names.insert(html.substr(begin, end - begin));
    }
    return names;
}

// Every element the sheets use; any other means a text became markup.
const std::set<std::string> sheet_elements = {
    "!DOCTYPE", "html", "head", "meta",     "title", "style",   "body",  "main",  "header",
    "h1",       "h2",   "p",    "span",     "div",   "section", "table", "thead", "tbody",
    "tr",       "th",   "td",   "colgroup", "col",   "ol",      "li",    "br"};

TEST(HtmlText, EscapesTheFiveMarkupCharactersAndKeepsTheRest) {
    // Each pair is an input and its expected output. The last case is built with an explicit
    // length of 3, so it checks that an embedded NUL passes through instead of ending the text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"P10 4090边框", "P10 4090边框"},
        {"a&b", "a&amp;b"},
        {"<script>", "&lt;script&gt;"},
        {R"(say "hi" & 'bye')", "say &quot;hi&quot; &amp; &#39;bye&#39;"},
        {"&amp;", "&amp;amp;"},  // already an entity: still escaped, so it shows as typed
        {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(html_text(text), escaped) << text;
    }
}

// Each phrase is looked up on its own in the collapsed text. The order between phrases is not
// checked, only that each one appears.
TEST(Sheets, CustomerSheetReadsAsTheWorkedExample) {
    const std::string text = visible_text(sheet(SheetKind::Customer, worked_example()));
    const char* const expected[] = {
        "报价单",
        "报价单号：20261212-154938",
        "日期：2026年12月12日",
        "型号 P10 单元板 320 × 160 毫米（32 × 16 像素）· 4090 边框 ",
        "单元板 16 × 13 = 208 块",
        "外框尺寸 5.2 × 2.16 米",
        "面积 11.232 平方米",
        "分辨率 512 × 208 像素",
        "最大功率 5,200 W（5.2 kW）",
        "电源 26 个",
        "1 LED显示屏：11.232 平方米 × 2800 元/平方米 31,449.60 ",
        "合计（小写） 31,449.60 ",
        "合计（大写）：人民币叁万壹仟肆佰肆拾玖元陆角整",
        "本报价有效期：30天",
    };
    for (const char* part : expected) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin: " << text;
    }
    // The customer never sees the costs, nor a note that the figures are only a guide.
    for (const char* secret : {"成本", "毛利", "24,142.00", "内部资料", "仅供参考"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

TEST(Sheets, CustomerSheetHasBlanksToTypeIntoAndAnEditableValidity) {
    const std::string html = sheet(SheetKind::Customer, worked_example());
    for (const char* label : {"客户", "项目", "联系人", "报价人", "客户确认"}) {
        // The label, its colon and an empty editable span must sit next to each other, so each
        // blank follows its label directly.
        const std::string blank =
            std::string(label) +
            R"(</span><span class="colon">：</span><span class="blank" contenteditable="true"></span>)";
        EXPECT_NE(html.find(blank), std::string::npos) << label;
    }
    // The validity line is editable as well, and it carries its default of 30 days.
    EXPECT_NE(html.find(R"(contenteditable="true">本报价有效期：30天<)"), std::string::npos);
}

TEST(Sheets, CostingSheetReadsAsTheWorkedExample) {
    const std::string text = visible_text(sheet(SheetKind::Costing, worked_example()));
    const char* const expected[] = {
        "成本明细",
        "内部资料，请勿外传",
        "报价单号：20261212-154938",
        "日期：2026年12月12日",
        "项目 数量 单位 单价（元） 金额（元）",
        "单元板 208 块 95 19,760.00 ",
        "电源 26 个 75 1,950.00 ",
        "控制卡 1 套 1500 1,500.00 ",
        "边框（长） 2 × 5.12 米 30 307.20 ",
        "边框（高） 2 × 2.08 米 30 124.80 ",
        "其它费用 1 项 500 500.00 ",
        "成本合计 24,142.00 ",
        "合计 31,449.60 元",
        "成本 24,142.00 元",
        "毛利 7,307.60 元",
        "毛利率 23.2%",
        "合计（大写） 人民币叁万壹仟肆佰肆拾玖元陆角整",
        "型号 P10 单元板 320 × 160 毫米（32 × 16 像素）· 4090 边框 ",
        "单元板 16 × 13 = 208 块",
        "外框尺寸 5.2 × 2.16 米",
        "面积 11.232 平方米",
        "报价单价 2800 元/平方米",
        "由于各厂家板材用料各有差异，以上计算结果仅供参考。",
    };
    for (const char* part : expected) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin: " << text;
    }
}

TEST(Sheets, CostingSheetOrdersWholeSuppliesWhereTheCountHasAFraction) {
    Quote quote = worked_example();
    // A fractional count of 2437.5 with 2438 to order shows both numbers. The whole count of 26
    // has no order note, and the trailing space in the second search checks that nothing follows
    // '个'.
    quote.supplies = "2437.5";
    quote.supplies_to_order = 2438;
    EXPECT_NE(
        visible_text(sheet(SheetKind::Costing, quote)).find("电源 2,437.5 个（订货 2,438 个）"),
        std::string::npos);
    // A whole count is ordered as it is.
    EXPECT_NE(visible_text(sheet(SheetKind::Costing, worked_example())).find("电源 26 个 "),
              std::string::npos);
}

TEST(Sheets, NegativeMarginWarningOnlyBelowZero) {
    const std::string warning = "注意：毛利为负，报价低于成本。";
    const struct {
        Fen total;
        Fen cost;
        std::string_view rate;
        bool warned;
    } cases[] = {
        {3144960, 2414200, "23.2%", false},
        {2414200, 2414200, "0.0%", false},  // selling at cost is not below it
        {0, 0, "—", false},
        {2414199, 2414200, "0.0%", true},  // one fen short: the rate rounds to 0.0%
        {100000, 2414200, "-2314.2%", true},
    };
    // The margin is derived here as total − cost. The cases expect the warning to follow the
    // margin's sign, not the rate text: one fen short gives −1 fen and a rate of 0.0% yet still
    // warns, while a margin of exactly zero does not.
    for (const auto& c : cases) {
        Quote quote = worked_example();
        quote.total = c.total;
        quote.cost = c.cost;
        quote.margin = c.total - c.cost;
        quote.margin_rate = c.rate;
        const std::string text = visible_text(sheet(SheetKind::Costing, quote));
        EXPECT_EQ(text.find(warning) != std::string::npos, c.warned) << c.total << " " << c.cost;
        // The rate prints exactly as given, including the dash used for a zero total.
        EXPECT_NE(text.find("毛利率 " + std::string(c.rate)), std::string::npos) << c.rate;
    }
}

// Texts from the fields that try to become markup, an entity or a quoted attribute.
Quote hostile_quote(const PresetEntry& preset) {
    // Each field tries a different way out of its context: a tag, a quote that closes an
    // attribute, an entity that is already escaped, a comment opener and closer, a style block and
    // a link.
    Quote quote = worked_example();
    quote.preset = &preset;
    quote.model = std::string(preset.caption);
    quote.module_type = "<script>alert(1)</script>";
    quote.frame_profile = "4090\"><img src=x onerror=alert(2)>";
    quote.screen_width = "5.2&lt;";
    quote.screen_height = "2.16'";
    quote.screen_area = "</td></tr></table><h1>";
    quote.max_power_watts = "<!--";
    quote.max_power_kilowatts = "-->";
    quote.price_per_square_metre = "<style>body{display:none}</style>";
    quote.costing[0].quantity = "<a href=\"http://example.com\">208</a>";
    quote.costing[0].unit_price = "95 & up";
    return quote;
}

// The buyer's entries and the seller's profile as hostile as the fields.
BuyerEntries hostile_buyer() {
    BuyerEntries buyer;
    buyer.customer = "<b>甲&乙\"</b>";
    buyer.project = "</span><script>";
    buyer.contact = "&amp;";
    buyer.phone = "'><img src=x>";
    buyer.lines = {lump_sum("<td>安装</td>", "3000"), lump_sum("运输 & 保险", "800"),
                    lump_sum("优惠<!--", "-500")};
    return buyer;
}

SellerProfile hostile_seller() {
    SellerProfile seller;
    for (const ProfileField& field : profile_fields()) {
        // Writes every profile field through its pointer to member. Each value carries the field's
        // key, so every field's text is distinct and finding one cannot stand in for finding
        // another.
        seller.*field.member = "<" + std::string(field.key) + " x=\"1\">&";
    }
    return seller;
}

TEST(Sheets, FieldTextsShowAsTypedAndNeverBecomeMarkup) {
    // quote.preset points at this entry and quote.model copies its caption, so the product name
    // carries markup characters too.
    static const PresetEntry hostile_preset{
        "按钮1", "P10 <u>4090</u>边框 & \"more\"", "P10-4090", {0.32, 0.16, 0.08}};
    const Quote quote = hostile_quote(hostile_preset);
    const SheetHeading hostile_heading{"1<2>3", "2026年&12月"};
    const BuyerEntries buyer = hostile_buyer();
    const SellerProfile seller = hostile_seller();
    for (const SheetKind kind : {SheetKind::Customer, SheetKind::Costing}) {
        // The quote data block is removed first, so only the markup is checked for element names
        // and visible text.
        const std::string html =
            test::without_quote_block(sheet(kind, quote, hostile_heading, buyer, seller));
        // Any element outside the known set means a typed text was written out as markup.
        for (const std::string& name : element_names(html)) {
            EXPECT_TRUE(sheet_elements.contains(name)) << "<" << name << "> in\n" << html;
        }
        const std::string text = visible_text(html);
        std::vector<std::string> shown = {
            quote.module_type,      quote.frame_profile,  quote.screen_width,
            quote.screen_height,    quote.screen_area,    quote.price_per_square_metre,
            hostile_heading.number, hostile_heading.date, buyer.customer,
            buyer.project,          buyer.lines[0].name, buyer.lines[1].name,
            buyer.lines[2].name};
        // Only the customer sheet shows power, contact, phone and the seller profile. Only the
        // costing sheet shows the first costing line's quantity and unit price.
        if (kind == SheetKind::Customer) {
            shown.insert(shown.end(), {quote.max_power_watts, quote.max_power_kilowatts,
                                       buyer.contact, buyer.phone});
            for (const ProfileField& field : profile_fields()) {
                shown.push_back(seller.*field.member);
            }
        } else {
            shown.insert(shown.end(), {quote.costing[0].quantity, quote.costing[0].unit_price});
        }
        for (const std::string& field : shown) {
            // Finding each text in the decoded body means it was escaped exactly once and reads as
            // typed.
            EXPECT_NE(text.find(field), std::string::npos) << field;
        }
        const std::size_t title = html.find("<title>");
        // The title is outside the body, so it is checked in the raw HTML for the escaped number.
        const std::string title_text = html.substr(title, html.find("</title>") - title);
        EXPECT_NE(title_text.find("1&lt;2&gt;3"), std::string::npos);
    }
}

TEST(Sheets, AreSelfContainedPrintableDocuments) {
    for (const SheetKind kind : {SheetKind::Customer, SheetKind::Costing}) {
        const std::string html = sheet(kind, worked_example());
        EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"zh-CN\">")) << html;
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_NE(html.find("<title>" + std::string(sheet_title(kind)) + " 20261212-154938"),
                  std::string::npos);
        EXPECT_NE(html.find("@page {\n  size: A4;"), std::string::npos);
        EXPECT_NE(
            html.find(R"(font-family: SimSun, "AR PL UMing CN", "Noto Serif CJK SC", serif;)"),
            std::string::npos);
        // Nothing runs and nothing is fetched: no script but the quote's data, no address, no
        // outside resource.
        EXPECT_NE(html.find("<script type=\"application/json\" id=\"pixtallo-quote\">"),
                  std::string::npos);
        // The quote data block is the one script expected, so it is removed before searching. The
        // "//" pattern also catches any address, with or without a scheme.
        const std::string markup = test::without_quote_block(html);
        for (const char* outside : {"<script", "http", "//", "url(", "@import",
                                    "src=", "href=", "<link", "<img", "<iframe", "<object"}) {
            EXPECT_EQ(markup.find(outside), std::string::npos) << outside;
        }
    }
}

TEST(Sheets, ProductLineIsPrintedOnce) {
    // screen_description gives the product line. It must appear once in each sheet, and the unit
    // size must not appear on its own before it.
    const std::string product = screen_description(worked_example());
    for (const SheetKind kind : {SheetKind::Customer, SheetKind::Costing}) {
        const std::string text = visible_text(sheet(kind, worked_example()));
        const std::size_t first = text.find(product);
        ASSERT_NE(first, std::string::npos) << text;
        EXPECT_EQ(text.find(product, first + 1), std::string::npos) << text;
        // Nor a part of it anywhere before it, as a subtitle would print it.
        EXPECT_EQ(text.find("320 × 160 毫米"), first + product.find("320 × 160 毫米"));
    }
}

// The side screen of the worked job: a product of the user's own, without 功率.
Quote product_side_screen() {
    Quote quote = worked_example();
    // Without a preset, module type or frame profile, the description and title must be built from
    // the model and unit size alone.
    quote.preset = nullptr;
    quote.model = "P2.5 室内全彩";
    quote.module_type.clear();
    quote.frame_profile.clear();
    quote.unit_width_mm = "320";
    quote.unit_height_mm = "160";
    quote.unit_pixels = {128, 64};
    quote.max_power_watts.clear();
    quote.max_power_kilowatts.clear();
    return quote;
}

TEST(Sheets, ProductIsNamedWithItsOwnSizeAndPixels) {
    const Quote quote = product_side_screen();
    EXPECT_EQ(screen_description(quote), "P2.5 室内全彩 · 单元板 320 × 160 毫米（128 × 64 像素）");
    for (const SheetKind kind : {SheetKind::Customer, SheetKind::Costing}) {
        const std::string html = sheet(kind, quote);
        EXPECT_NE(html.find("<title>" + std::string(sheet_title(kind)) + " " + heading.number +
                            " P2.5 室内全彩</title>"),
                  std::string::npos);
        EXPECT_EQ(visible_text(html).find("边框 ·"), std::string::npos);
    }
    // Without 功率 the power is not guessed at 25 W a module.
    const std::string customer = visible_text(sheet(SheetKind::Customer, quote));
    EXPECT_NE(customer.find("最大功率 未填"), std::string::npos) << customer;
    // A power figure prints as watts followed by ' W（', so the absence of that text means no
    // wattage was worked out.
    EXPECT_EQ(customer.find(" W（"), std::string::npos);
}

// The worked example with counts as large as a quote takes: 213,281,250 modules.
Quote large_counts() {
    // 15625 × 13650 = 213,281,250 modules, and the pixels are 15625 × 32 and 13650 × 16. Power is
    // 25 W and supplies one per eight modules, as in the worked example (208 × 25 = 5200, 208 / 8
    // = 26), so 26,660,156.25 supplies round up to 26,660,157 to order.
    Quote quote = worked_example();
    quote.modules_across = 15625;
    quote.modules_down = 13650;
    quote.modules = 213281250;
    quote.pixels_across = 500000;
    quote.pixels_down = 218400;
    quote.max_power_watts = "5332031250";
    quote.max_power_kilowatts = "5332031.25";
    quote.supplies = "26660156.25";
    quote.supplies_to_order = 26660157;
    quote.costing[0].quantity = "213281250";
    quote.costing[1].quantity = "26660156.25";
    return quote;
}

TEST(Sheets, LargeCountsHaveThousandsSeparated) {
    const struct {
        SheetKind kind;
        // The customer sheet shows only the supplies to order, while the costing sheet shows the
        // exact count with the order beside it. Fractional digits stay ungrouped, as in
        // 5,332,031.25.
        std::vector<std::string_view> parts;
    } cases[] = {
        {SheetKind::Customer,
         {"单元板 15,625 × 13,650 = 213,281,250 块", "分辨率 500,000 × 218,400 像素",
          "最大功率 5,332,031,250 W（5,332,031.25 kW）", "电源 26,660,157 个"}},
        {SheetKind::Costing,
         {"单元板 15,625 × 13,650 = 213,281,250 块", "电源 26,660,156.25 个（订货 26,660,157 个）",
          "单元板 213,281,250 块 95 ", "电源 26,660,156.25 个 75 ", "边框（长） 2 × 5.12 米"}},
    };
    for (const auto& c : cases) {
        const std::string text = visible_text(sheet(c.kind, large_counts()));
        for (const std::string_view part : c.parts) {
            EXPECT_NE(text.find(part), std::string::npos) << part << "\nin: " << text;
        }
    }
}

TEST(Sheets, PagesAreNumberedAndRepeatTheTableHeader) {
    // The raw string must match the @page rule as written, quotes and spacing included.
    const std::string page_number =
        R"(@bottom-center { content: "第 " counter(page) " 页 / 共 " counter(pages) " 页";)";
    const struct {
        SheetKind kind;
        std::string_view header_row;
    } cases[] = {
        {SheetKind::Customer, "<table class=\"items\">\n<thead><tr><th class=\"no\">序号</th>"},
        {SheetKind::Costing, "</colgroup>\n<thead><tr><th>项目</th>"},
    };
    // Each kind's header row must sit in a thead, which the style repeats at the top of every
    // printed page.
    for (const auto& c : cases) {
        const std::string html = sheet(c.kind, worked_example());
        EXPECT_NE(html.find(page_number), std::string::npos);
        EXPECT_NE(html.find("thead { display: table-header-group; }"), std::string::npos);
        EXPECT_NE(html.find(c.header_row), std::string::npos) << html;
    }
}

TEST(Sheets, TotalsStayWithTheirCapitals) {
    BuyerEntries taxed;
    taxed.tax_rate = "13";
    const struct {
        BuyerEntries buyer;
        std::string_view first_total;
    } cases[] = {{{}, "合计（小写）"}, {taxed, "未税合计"}};
    for (const auto& c : cases) {
        const std::string html = sheet(SheetKind::Customer, worked_example(), heading, c.buyer);
        // One row group from the first total to the capitals, which the style keeps unbroken.
        const std::size_t group = html.find("<tbody class=\"totals\">");
        const std::size_t capitals = html.find("合计（大写）");
        ASSERT_NE(group, std::string::npos);
        // The item line comes before the group, the first total opens the group, and the capitals
        // come before the group's closing tag.
        EXPECT_LT(html.find("LED显示屏："), group);
        EXPECT_LT(group, html.find(c.first_total)) << c.first_total;
        EXPECT_LT(capitals, html.find("</tbody>", group));
    }
    // This style rule keeps table rows, the totals group and the closing block from splitting
    // across pages.
    EXPECT_NE(sheet(SheetKind::Customer, worked_example())
                  .find("tr, .totals, .closing { break-inside: avoid; }"),
              std::string::npos);
}

// A seller with the bank details and one line of each term.
SellerProfile full_seller() {
    SellerProfile seller;
    seller.account_name = "星辉光电";
    seller.bank = "中国工商银行深圳宝安支行";
    seller.tax_note = "以上价格含13%增值税专用发票";
    seller.payment = "签订合同后预付 30%，发货前付清余款";
    seller.delivery = "收到预付款后 15 个工作日内发货";
    seller.warranty = "整屏质保两年，终身维护";
    seller.remarks = "价格含标准包装，不含钢结构及土建";
    return seller;
}

TEST(Sheets, SignaturesNeverStandAloneOnAPage) {
    SellerProfile terms_only = full_seller();
    // Without bank details the closing block must open with the terms, and with an empty profile
    // it must open with the validity line.
    terms_only.account_name.clear();
    terms_only.bank.clear();
    SellerProfile validity_only;
    const struct {
        std::string_view name;
        SellerProfile seller;
        std::string_view group_opens_with;
    } cases[] = {
        {"with the bank details", full_seller(), "<h2>收款信息</h2>"},
        {"with the terms", terms_only, "<h2>条款</h2>"},
        {"with the validity", validity_only, "<p class=\"validity\">"},
    };
    for (const auto& c : cases) {
        const std::string html =
            sheet(SheetKind::Customer, worked_example(), heading, {}, c.seller);
        // The closing div must open with the first group that is present, and the sheet must end
        // with the seal cell closing the section, div and main. The signatures therefore share a
        // block with what precedes them.
        const std::string opening = "<div class=\"closing\">\n" + std::string(c.group_opens_with);
        EXPECT_NE(html.find(opening), std::string::npos) << c.name << "\n" << html;
        EXPECT_NE(html.find("盖章</div>\n</section>\n</div>\n</main>"), std::string::npos)
            << c.name;
    }
}

// The class names in `text` that follow `opening`: the classes of every class attribute, or of
// every selector of a style sheet.
std::set<std::string> class_names(const std::string& html, std::string_view opening,
                                  std::string_view separators) {
    // Accepts lower-case letters and hyphens only, the characters the sheets' class names use.
    const auto is_name_char = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
    std::set<std::string> names;
    for (std::size_t at = html.find(opening); at != std::string::npos;
         at = html.find(opening, at + 1)) {
        std::size_t end = at + opening.size();
        // Starting just past the opening, reads names split by separators until any other
        // character, such as the closing quote of an attribute or the ',' or ' {' after a
        // selector.
        while (end < html.size() &&
               (is_name_char(html[end]) || separators.find(html[end]) != std::string_view::npos)) {
            std::size_t begin = end;
            while (end < html.size() && is_name_char(html[end])) {
                ++end;
            }
            // An opening followed directly by a separator gives an empty name, which is not kept.
            if (end > begin) {
                names.insert(html.substr(begin, end - begin));
            }
            while (end < html.size() && separators.find(html[end]) != std::string_view::npos) {
                ++end;
            }
        }
    }
    return names;
}

TEST(Sheets, EveryClassTheSheetsUseIsStyledAndEveryStyledClassIsUsed) {
    BuyerEntries buyer;
    buyer.customer = "甲公司";
    buyer.tax_rate = "13";
    buyer.lines = {engine::quote::lump_sum("安装调试费", "3000")};
    SellerProfile seller = full_seller();
    seller.company = "星辉光电";
    seller.phone = "0755-12345678";
    seller.validity_days = "30";
    seller.remarks = "价格含标准包装\n不含钢结构\n不含土建";  // small type
    SellerProfile validity_only;
    validity_only.validity_days = "30";
    Quote below_cost = worked_example();
    below_cost.total = 100000;
    below_cost.margin = below_cost.total - below_cost.cost;
    // Together the three sheets reach every variant: tax, an extra line, a full profile whose
    // three-line remarks need the small type, a costing below cost that shows the warning, and a
    // closing with only the validity.
    const std::string sheets[] = {
        sheet(SheetKind::Customer, worked_example(), heading, buyer, seller),
        sheet(SheetKind::Costing, below_cost, heading, buyer, seller),
        sheet(SheetKind::Customer, worked_example(), heading, {}, validity_only),
    };
    std::set<std::string> used;
    for (const std::string& html : sheets) {
        const std::size_t style = html.find("<style>");
        const std::size_t body = html.find("<body>");
        // The style must come before the body. Classes are read from the body only, so the
        // selectors themselves are not counted as uses.
        ASSERT_LT(style, body);
        used.merge(class_names(html.substr(body), "class=\"", " "));
    }
    const std::string& html = sheets[0];
    const std::size_t style = html.find("<style>");
    // Only the first sheet's style block is read, so every class the other two sheets use must be
    // styled there too. Dots in numbers such as 1.5 give no name, because digits are not name
    // characters.
    std::set<std::string> styled =
        class_names(html.substr(style, html.find("</style>") - style), ".", ".");
    styled.insert("costing");  // the costing table takes its widths from its own columns
    // The equality checks both directions: no class is used without a style, and no class is
    // styled that no sheet uses.
    EXPECT_EQ(used, styled);
}

TEST(Sheets, LineBreaksInTheProfilePrintAsLines) {
    SellerProfile seller = full_seller();
    seller.address = "深圳市宝安区\n航城大道 168 号";
    // The \r\n counts as one break, and no carriage return may reach the HTML. The '<' and '>' are
    // still escaped next to the <br>.
    seller.payment = "预付 30%\r\n发货前付清<余款>";
    // A blank line gives two <br>, and the trailing newline adds none.
    seller.remarks = "不含钢结构\n\n不含土建\n";
    seller.bank = "工商银行\n宝安支行";
    const std::string html = sheet(SheetKind::Customer, worked_example(), heading, {}, seller);
    for (const char* part :
         {"深圳市宝安区<br>航城大道 168 号",
          "<li>付款方式：预付 30%<br>发货前付清&lt;余款&gt;</li>",
          "<li>备注：不含钢结构<br><br>不含土建</li>", "<td>工商银行<br>宝安支行</td>"}) {
        EXPECT_NE(html.find(part), std::string::npos) << part << "\nin:\n" << html;
    }
    EXPECT_EQ(html.find('\r'), std::string::npos);
}

TEST(Sheets, LongTermsPrintInASmallerType) {
    // Makes 100 characters on one line, which the cases expect to wrap past two lines.
    std::string hundred_characters;
    for (int i = 0; i < 100; ++i) {
        hundred_characters += "款";
    }
    const struct {
        std::string_view name;
        std::string remarks;
        bool small;
    } cases[] = {
        {"a line each", "价格含标准包装", false},
        {"an Enter after the remarks", "价格含标准包装\n", false},
        {"remarks of three lines", "价格含标准包装\n不含钢结构\n不含土建", true},
        {"remarks that wrap to three lines", hundred_characters, true},
    };
    for (const auto& c : cases) {
        SellerProfile seller = full_seller();
        seller.remarks = c.remarks;
        const std::string html = sheet(SheetKind::Customer, worked_example(), heading, {}, seller);
        // A trailing Enter does not count as a third line. Three typed lines, or one long line
        // that wraps, switch the terms list to the small class.
        EXPECT_EQ(html.find("<ol class=\"terms small\">") != std::string::npos, c.small) << c.name;
        EXPECT_NE(html.find(c.small ? "<ol class=\"terms small\">" : "<ol class=\"terms\">"),
                  std::string::npos)
            << c.name;
    }
}

TEST(Sheets, TitlesAndFilePrefixesNameTheKind) {
    EXPECT_EQ(sheet_title(SheetKind::Customer), "报价单");
    EXPECT_EQ(sheet_title(SheetKind::Costing), "成本明细");
    EXPECT_EQ(sheet_file_prefix(SheetKind::Customer), "报价单");
    EXPECT_EQ(sheet_file_prefix(SheetKind::Costing), "成本明细");
}

}  // namespace
}  // namespace pixtallo::documents
