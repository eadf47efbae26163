#include "engine/quote/sheets.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "engine/quote/grouped_digits.hpp"
#include "engine/quote/html_text.hpp"
#include "engine/quote/module_pixels.hpp"
#include "engine/quote/outer_size.hpp"
#include "engine/quote/text_lines.hpp"

namespace pixtallo::engine::quote {
namespace {

std::string_view caption_of(const Quote& quote) {
    return quote.preset != nullptr ? quote.preset->caption : std::string_view{};
}

// One style sheet for both sheets. Printed: A4 with the page number at the foot and nothing else;
// on screen: the same page on a grey desk, with the blanks tinted so they invite typing. Every
// block may break a long figure anywhere, so no quote, however large, widens the page. A sheet
// too long for one page breaks between blocks: the table's header comes again, the totals stay
// with their capitals, and the signatures go over with the bank details or the terms.
constexpr std::string_view style = R"(
@page {
  size: A4; margin: 11mm 17mm 10mm;
  /* A box of the page's own at the top and at the foot leaves no room for the browser's header
     and footer (the date, the title, the file's address). */
  @top-center { content: ""; }
  @bottom-center { content: "第 " counter(page) " 页 / 共 " counter(pages) " 页";
    font-family: SimSun, "AR PL UMing CN", "Noto Serif CJK SC", serif; font-size: 9pt; color: #444; }
}
* { box-sizing: border-box; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body {
  margin: 0; color: #111; background: #fff;
  font-family: SimSun, "AR PL UMing CN", "Noto Serif CJK SC", serif;
  font-size: 10.5pt; line-height: 1.35;
}
.sheet { width: 100%; max-width: 176mm; margin: 0 auto; overflow-wrap: anywhere; }
header { position: relative; text-align: center; border-bottom: 1.5pt solid #111; padding-bottom: 2mm; }
h1 { font-size: 20pt; font-weight: bold; letter-spacing: 0.4em; margin: 0 0 1mm 0.4em; }
.meta { display: flex; justify-content: space-between; gap: 6mm; margin: 2.5mm 0 0; }
.meta span:last-child { text-align: right; }
h2 { font-size: 11.5pt; margin: 3.5mm 0 1.5mm; padding-left: 2mm; border-left: 3pt solid #111;
  break-after: avoid; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; }
thead { display: table-header-group; }
tr, .totals, .closing { break-inside: avoid; }
th, td { border: 0.75pt solid #555; padding: 1mm 2.2mm; text-align: left; vertical-align: middle; }
th { background: #efefef; font-weight: bold; }
.specs th { width: 22%; }
.summary th { width: 15%; }
.num { text-align: right; font-variant-numeric: tabular-nums; }
.strong { font-weight: bold; }
.total td { font-size: 12pt; font-weight: bold; }
.parties { margin: 3mm 0 0; }
.field { display: flex; align-items: baseline; margin: 0 0 2mm; }
.label { flex: none; width: 3em; text-align: justify; text-align-last: justify; }
.colon { flex: none; margin-right: 0.3em; }
.blank { flex: 1; min-height: 1.5em; border-bottom: 0.75pt solid #111; padding: 0 1mm; }
.blank:empty::before { content: "\200B"; }
.note { margin: 2mm 0 1mm; }
.validity { margin: 4mm 0 0; }
.signatures { display: flex; gap: 8mm; align-items: flex-end; margin-top: 3mm; }
.signatures .field { flex: 1; }
.signatures .label { width: auto; }
.internal { position: absolute; top: 1mm; right: 0; margin: 0; padding: 0.5mm 2.5mm; border: 1.2pt solid #b00;
  color: #b00; font-weight: bold; letter-spacing: 0.1em; }
.negative { color: #b00; }
.warning { margin: 4mm 0 0; padding: 2mm 3mm; border: 1.2pt solid #b00; color: #b00;
  font-weight: bold; }
.footer { margin-top: 6mm; padding-top: 2mm; border-top: 0.75pt solid #555; font-size: 9.5pt;
  text-align: center; color: #444; }
.letterhead { text-align: center; margin: 0 0 2mm; }
.company { font-size: 16pt; font-weight: bold; letter-spacing: 0.1em; margin: 0; }
.contacts { font-size: 9.5pt; margin: 0.5mm 0 0; }
.parties { display: grid; grid-template-columns: 1fr 1fr; column-gap: 8mm; }
.items .no { width: 9%; text-align: center; }
.items .amount { width: 30%; }
.terms { margin: 1mm 0 0; padding-left: 6mm; }
.terms li { margin: 0 0 0.3mm; }
.terms.small { font-size: 9pt; line-height: 1.25; }
.bank th { width: 13%; }
.stamp { flex: none; width: 22mm; height: 22mm; border: 0.75pt dashed #777; color: #777;
  display: flex; align-items: center; justify-content: center; letter-spacing: 0.3em; }
.hint { display: none; }
[contenteditable]:focus { outline: 1pt dashed #36c; outline-offset: 1pt; }
@media screen {
  body { background: #d9d9d9; }
  .sheet { max-width: 210mm; min-height: 297mm; margin: 8mm auto; padding: 16mm 17mm;
    background: #fff; box-shadow: 0 1mm 4mm rgba(0, 0, 0, 0.3); }
  .blank, .editable { background: #fff8d8; }
  .hint { display: block; margin: 0 0 4mm; padding: 1.5mm 3mm; background: #eef4ff;
    border: 0.75pt solid #9ab; font-size: 9.5pt; color: #345; }
}
)";

class Html {
  public:
    Html& raw(std::string_view markup) {
        out_ += markup;
        return *this;
    }
    Html& text(std::string_view text) {
        append_html_text(out_, text);
        return *this;
    }
    // A text that may hold line breaks: each line escaped, the breaks kept as <br>.
    Html& lines(std::string_view typed) {
        bool first = true;
        for (const std::string_view line : text_lines(typed)) {
            raw(first ? "" : "<br>").text(line);
            first = false;
        }
        return *this;
    }
    Html& count(std::int64_t value) { return text(grouped_count(value)); }
    Html& money(Fen amount) { return text(fen_to_grouped_text(amount)); }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

void open_document(Html& html, SheetKind kind, const Quote& quote, const SheetHeading& heading) {
    html.raw("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n")
        .raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n")
        .raw("<title>")
        .text(sheet_title(kind))
        .raw(" ")
        .text(heading.number)
        .raw(" ")
        .text(caption_of(quote))
        .raw("</title>\n<style>")
        .raw(style)
        .raw("</style>\n</head>\n<body>\n<main class=\"sheet\">\n");
}

void close_document(Html& html) {
    html.raw("</main>\n</body>\n</html>\n");
}

using LabelledText = std::pair<std::string_view, const std::string*>;

// Whether any of the texts prints at all.
bool any_filled(std::span<const LabelledText> texts) {
    return std::ranges::any_of(texts, [](const LabelledText& t) { return !is_blank(*t.second); });
}

// The company's name large, then address, phone and web on one line; nothing without a name or
// any of those.
void letterhead(Html& html, const SellerProfile& seller) {
    const LabelledText contacts[] = {
        {"", &seller.address}, {"电话：", &seller.phone}, {"", &seller.web}};
    if (is_blank(seller.company) && !any_filled(contacts)) {
        return;
    }
    html.raw("<div class=\"letterhead\">\n");
    if (!is_blank(seller.company)) {
        html.raw("<p class=\"company\">").lines(seller.company).raw("</p>\n");
    }
    if (any_filled(contacts)) {
        html.raw("<p class=\"contacts\">");
        bool first = true;
        for (const auto& [label, value] : contacts) {
            if (is_blank(*value)) {
                continue;
            }
            html.raw(first ? "" : "　·　").text(label).lines(*value);
            first = false;
        }
        html.raw("</p>\n");
    }
    html.raw("</div>\n");
}

void sheet_header(Html& html, SheetKind kind, const SheetHeading& heading) {
    html.raw("<header>\n<h1>").text(sheet_title(kind)).raw("</h1>\n");
    if (kind == SheetKind::Costing) {
        html.raw("<p class=\"internal\">内部资料，请勿外传</p>\n");
    }
    html.raw("<p class=\"meta\"><span>报价单号：")
        .text(heading.number)
        .raw("</span><span>日期：")
        .text(heading.date)
        .raw("</span></p>\n</header>\n");
}

// A label and an underlined field, filled with `value`, that the browser lets the user type into
// before printing.
void blank_field(Html& html, std::string_view label, std::string_view value = {}) {
    html.raw("<div class=\"field\"><span class=\"label\">")
        .text(label)
        .raw("</span><span class=\"colon\">：</span>")
        .raw("<span class=\"blank\" contenteditable=\"true\">")
        .text(value)
        .raw("</span></div>\n");
}

void spec_row(Html& html, std::string_view label) {
    html.raw("<tr><th>").text(label).raw("</th><td>");
}

void modules_text(Html& html, const Quote& quote) {
    html.count(quote.modules_across)
        .raw(" × ")
        .count(quote.modules_down)
        .raw(" = ")
        .count(quote.modules)
        .raw(" 块");
}

void outer_size(Html& html, const Quote& quote) {
    html.text(outer_size_text(quote.screen_width, quote.screen_height));
}

// Two pairs of columns, so the table takes four rows.
void screen_table(Html& html, const Quote& quote) {
    html.raw("<h2>显示屏规格</h2>\n<table class=\"summary\">\n<tr><th>型号</th><td colspan=\"3\">")
        .text(screen_description(quote))
        .raw("</td></tr>\n<tr><th>单元板</th><td>");
    modules_text(html, quote);
    html.raw("</td><th>").text(outer_size_label).raw("</th><td>");
    outer_size(html, quote);
    html.raw("</td></tr>\n<tr><th>面积</th><td>").text(quote.screen_area);
    html.raw(" 平方米</td><th>分辨率</th><td>").count(quote.pixels_across).raw(" × ");
    html.count(quote.pixels_down).raw(" 像素</td></tr>\n<tr><th>最大功率</th><td>");
    html.text(grouped_digits(quote.max_power_watts))
        .raw(" W（")
        .text(grouped_digits(quote.max_power_kilowatts));
    html.raw(" kW）</td><th>电源</th><td>").count(quote.supplies_to_order);
    html.raw(" 个</td></tr>\n</table>\n");
}

void amount_row(Html& html, std::string_view row_class, std::string_view label, Fen amount) {
    html.raw("<tr").raw(row_class).raw("><td colspan=\"2\">").text(label);
    html.raw("</td><td class=\"num\">").money(amount).raw("</td></tr>\n");
}

// The items and the figures under them: 屏体, the extra lines, 合计, the tax and the amount payable.
void items_table(Html& html, const Quote& quote, const Totals& totals) {
    html.raw("<h2>报价明细</h2>\n<table class=\"items\">\n<thead>")
        .raw("<tr><th class=\"no\">序号</th><th>项目</th><th class=\"num amount\">金额（元）</th>")
        .raw("</tr></thead>\n<tbody>\n<tr><td class=\"no\">1</td><td>LED显示屏：")
        .text(quote.screen_area)
        .raw(" 平方米 × ")
        .text(quote.price_per_square_metre)
        .raw(" 元/平方米</td><td class=\"num\">")
        .money(totals.screen)
        .raw("</td></tr>\n");
    int number = 1;
    for (const ExtraAmount& extra : totals.extras) {
        html.raw("<tr><td class=\"no\">").count(++number).raw("</td><td>").text(extra.name);
        html.raw("</td><td class=\"num\">").money(extra.amount).raw("</td></tr>\n");
    }
    // The totals and their capitals print on one page.
    html.raw("</tbody>\n<tbody class=\"totals\">\n");
    if (totals.tax_rate) {
        amount_row(html, " class=\"strong\"", "未税合计", totals.subtotal);
        amount_row(html, "", "增值税（" + totals.tax_rate->text + "%）", totals.tax);
        amount_row(html, " class=\"total\"", "含税合计（小写）", totals.payable);
    } else {
        amount_row(html, " class=\"total\"", "合计（小写）", totals.payable);
    }
    html.raw("<tr class=\"total\"><td colspan=\"3\">")
        .raw(totals.tax_rate ? "含税合计（大写）：人民币" : "合计（大写）：人民币")
        .text(totals.payable_in_capitals)
        .raw("</td></tr>\n</tbody>\n</table>\n");
}

// A term's line at the body's type holds about this many display columns (a Chinese character
// takes two).
constexpr std::size_t term_columns = 90;
// The most lines of terms at the body's type that leave room on one page for a full letterhead, a
// long buyer, three extra lines with tax, and the bank details and signatures.
constexpr std::size_t term_lines_at_body_type = 6;

// Whether the terms, the validity line among them, take more lines than the page has room for at
// the body's type; a browser cannot be asked, so the lines are counted from the texts.
bool terms_need_small_type(std::span<const LabelledText> terms) {
    std::size_t lines = 1;
    for (const auto& [label, text] : terms) {
        if (!is_blank(*text)) {
            lines += printed_line_count(std::string(label) + *text, term_columns);
        }
    }
    return lines > term_lines_at_body_type;
}

// The terms as a numbered list, in a smaller type when they are long; with no term but the
// validity, the validity line alone, as the sheet had it before terms could be set.
void terms(Html& html, const SellerProfile& seller) {
    const LabelledText lines[] = {
        {"", &seller.tax_note},      {"付款方式：", &seller.payment},
        {"交货期：", &seller.delivery}, {"质保：", &seller.warranty},
        {"备注：", &seller.remarks}};
    const bool validity = !is_blank(seller.validity_days);
    const auto validity_text = [&] {
        html.raw("<span class=\"editable\" contenteditable=\"true\">本报价有效期：")
            .text(seller.validity_days)
            .raw("天</span>");
    };
    if (!any_filled(lines)) {
        if (validity) {
            html.raw("<p class=\"validity\">");
            validity_text();
            html.raw("</p>\n");
        }
        return;
    }
    html.raw("<h2>条款</h2>\n<ol class=\"terms")
        .raw(terms_need_small_type(lines) ? " small" : "")
        .raw("\">\n");
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (i == std::size(lines) - 1 && validity) {  // the validity comes before the remarks
            html.raw("<li>");
            validity_text();
            html.raw("</li>\n");
        }
        if (!is_blank(*lines[i].second)) {
            html.raw("<li>").text(lines[i].first).lines(*lines[i].second).raw("</li>\n");
        }
    }
    html.raw("</ol>\n");
}

std::array<LabelledText, 4> bank_rows(const SellerProfile& seller) {
    return {{{"开户名称", &seller.account_name},
             {"开户银行", &seller.bank},
             {"银行账号", &seller.account_number},
             {"税号", &seller.tax_id}}};
}

void bank_details(Html& html, const SellerProfile& seller) {
    const std::array<LabelledText, 4> rows = bank_rows(seller);
    if (!any_filled(rows)) {
        return;
    }
    // Two to a row, so four details take two rows.
    html.raw("<h2>收款信息</h2>\n<table class=\"bank\">\n");
    int in_row = 0;
    for (const auto& [label, value] : rows) {
        if (is_blank(*value)) {
            continue;
        }
        html.raw(in_row == 0 ? "<tr>" : "").raw("<th>").text(label).raw("</th><td>").lines(*value);
        html.raw("</td>");
        if (++in_row == 2) {
            html.raw("</tr>\n");
            in_row = 0;
        }
    }
    html.raw(in_row == 1 ? "<td colspan=\"2\"></td></tr>\n</table>\n" : "</table>\n");
}

// 报价人 with the mobile beside the seller's line, 客户确认 and a box to stamp.
void signatures(Html& html, const SellerProfile& seller) {
    std::string quoted_by = seller.quoted_by;
    if (!is_blank(seller.mobile)) {
        quoted_by += (is_blank(quoted_by) ? "" : "　") + std::string("手机：") + seller.mobile;
    }
    html.raw("<section class=\"signatures\">\n");
    blank_field(html, "报价人", quoted_by);
    blank_field(html, "客户确认");
    html.raw("<div class=\"stamp\">盖章</div>\n</section>\n");
}

void costing_table(Html& html, const Quote& quote) {
    html.raw("<h2>成本构成</h2>\n<table class=\"costing\">\n")
        .raw("<colgroup><col style=\"width:19%\"><col style=\"width:18%\">")
        .raw(
            "<col style=\"width:9%\"><col style=\"width:24%\"><col "
            "style=\"width:30%\"></colgroup>\n")
        .raw("<thead><tr><th>项目</th><th class=\"num\">数量</th><th>单位</th>")
        .raw("<th class=\"num\">单价（元）</th><th class=\"num\">金额（元）</th></tr></thead>\n")
        .raw("<tbody>\n");
    for (const CostingLine& line : quote.costing) {
        html.raw("<tr><td>")
            .text(line.item)
            .raw("</td><td class=\"num\">")
            .text(grouped_digits(line.quantity))
            .raw("</td><td>")
            .text(line.unit)
            .raw("</td><td class=\"num\">")
            .text(line.unit_price)
            .raw("</td><td class=\"num\">")
            .money(line.amount)
            .raw("</td></tr>\n");
    }
    html.raw("<tr class=\"total\"><td colspan=\"4\">成本合计</td><td class=\"num\">")
        .money(quote.cost)
        .raw("</td></tr>\n</tbody>\n</table>\n");
}

// The revenue the margin is earned on, 屏体 and the extra lines, then the margin on 合计.
void margin_table(Html& html, const Quote& quote, const Totals& totals) {
    html.raw("<h2>收入与毛利</h2>\n<table class=\"specs\">\n");
    spec_row(html, "屏体");
    html.money(totals.screen).raw(" 元</td></tr>\n");
    for (const ExtraAmount& extra : totals.extras) {
        spec_row(html, extra.name);
        html.money(extra.amount).raw(" 元（附加项目，其成本未计入）</td></tr>\n");
    }
    html.raw("<tr class=\"strong\"><th>合计</th><td>").money(totals.subtotal).raw(" 元</td></tr>\n");
    if (totals.tax_rate) {
        spec_row(html, "增值税（" + totals.tax_rate->text + "%）");
        html.money(totals.tax).raw(" 元，含税合计 ").money(totals.payable).raw(" 元</td></tr>\n");
    }
    spec_row(html, "成本");
    html.money(quote.cost).raw(" 元</td></tr>\n");
    html.raw(totals.margin < 0 ? "<tr class=\"total negative\">" : "<tr class=\"total\">");
    html.raw("<th>毛利</th><td>").money(totals.margin).raw(" 元</td></tr>\n");
    spec_row(html, "毛利率");
    html.text(totals.margin_rate).raw("（毛利 ÷ 合计，不含税）</td></tr>\n");
    spec_row(html, totals.tax_rate ? "含税合计（大写）" : "合计（大写）");
    html.raw("人民币").text(totals.payable_in_capitals).raw("</td></tr>\n</table>\n");
    if (!totals.extras.empty()) {
        html.raw("<p class=\"note\">附加项目自身的成本未计入成本；如有成本，请计入其它费用。</p>\n");
    }
    if (totals.margin < 0) {
        html.raw("<p class=\"warning\">注意：毛利为负，报价低于成本。</p>\n");
    }
}

// The screen and the buyer the costing belongs to, in two pairs of columns.
void screen_summary(Html& html, const Quote& quote, const BuyerEntries& buyer) {
    html.raw("<h2>显示屏</h2>\n<table class=\"summary\">\n");
    if (!is_blank(buyer.customer) || !is_blank(buyer.project)) {
        html.raw("<tr><th>客户</th><td>").text(buyer.customer);
        html.raw("</td><th>项目</th><td>").text(buyer.project).raw("</td></tr>\n");
    }
    html.raw("<tr><th>型号</th><td colspan=\"3\">")
        .text(screen_description(quote))
        .raw("</td></tr>\n<tr><th>单元板</th><td>");
    modules_text(html, quote);
    html.raw("</td><th>电源</th><td>").text(grouped_digits(quote.supplies)).raw(" 个");
    if (quote.supplies != std::to_string(quote.supplies_to_order)) {
        html.raw("（订货 ").count(quote.supplies_to_order).raw(" 个）");
    }
    html.raw("</td></tr>\n<tr><th>").text(outer_size_label).raw("</th><td>");
    outer_size(html, quote);
    html.raw("</td><th>面积</th><td>").text(quote.screen_area);
    html.raw(" 平方米</td></tr>\n<tr><th>报价单价</th><td colspan=\"3\">")
        .text(quote.price_per_square_metre)
        .raw(" 元/平方米</td></tr>\n</table>\n");
}

// A length in metres as whole millimetres.
std::int64_t millimetres(double metres) {
    return std::llround(metres * 1000);
}

}  // namespace

std::string_view sheet_title(SheetKind kind) noexcept {
    return kind == SheetKind::Customer ? "报价单" : "成本明细";
}

std::string_view sheet_file_prefix(SheetKind kind) noexcept {
    return sheet_title(kind);
}

std::string screen_description(const Quote& quote) {
    std::string text = quote.module_type + " 单元板";
    if (quote.preset != nullptr) {
        text += " " + std::to_string(millimetres(quote.preset->preset.module_width)) + " × " +
                std::to_string(millimetres(quote.preset->preset.module_height)) + " 毫米";
    }
    if (const auto pixels = module_pixels(quote.module_type)) {
        text += "（" + std::to_string(pixels->across) + " × " + std::to_string(pixels->down) +
                " 像素）· ";
    } else {
        text += " · ";
    }
    return text + quote.frame_profile + " 边框";
}

std::string customer_sheet_html(const SheetContent& content) {
    Html html;
    const BuyerEntries& buyer = content.buyer;
    open_document(html, SheetKind::Customer, content.quote, content.heading);
    letterhead(html, content.seller);
    sheet_header(html, SheetKind::Customer, content.heading);
    html.raw(
        "<p class=\"hint\">提示：带底色的地方可直接点击修改，改好后再打印（Ctrl+P）。"
        "此提示不会打印。</p>\n");
    html.raw("<section class=\"parties\">\n");
    blank_field(html, "客户", buyer.customer);
    blank_field(html, "项目", buyer.project);
    blank_field(html, "联系人", buyer.contact);
    blank_field(html, "电话", buyer.phone);
    html.raw("</section>\n");
    screen_table(html, content.quote);
    items_table(html, content.quote, content.totals);
    // The signatures print on one page with the bank details, or without them, with the terms.
    const bool bank = any_filled(bank_rows(content.seller));
    html.raw(bank ? "" : "<div class=\"closing\">\n");
    terms(html, content.seller);
    html.raw(bank ? "<div class=\"closing\">\n" : "");
    bank_details(html, content.seller);
    signatures(html, content.seller);
    html.raw("</div>\n");
    close_document(html);
    return html.take();
}

std::string costing_sheet_html(const SheetContent& content) {
    Html html;
    open_document(html, SheetKind::Costing, content.quote, content.heading);
    sheet_header(html, SheetKind::Costing, content.heading);
    screen_summary(html, content.quote, content.buyer);
    costing_table(html, content.quote);
    margin_table(html, content.quote, content.totals);
    html.raw("<p class=\"note\">由于各厂家板材用料各有差异，以上计算结果仅供参考。</p>\n");
    html.raw("<p class=\"footer\">内部资料，请勿外传。本页仅供公司内部核算，不得交给客户。</p>\n");
    close_document(html);
    return html.take();
}

std::string sheet_html(SheetKind kind, const SheetContent& content) {
    return kind == SheetKind::Customer ? customer_sheet_html(content) : costing_sheet_html(content);
}

}  // namespace pixtallo::engine::quote
