#include "engine/quote/sheets.hpp"

#include <string>
#include <utility>

#include "engine/quote/html_text.hpp"

namespace pixtallo::engine::quote {
namespace {

std::string_view caption_of(const Quote& quote) {
    return quote.preset != nullptr ? quote.preset->caption : std::string_view{};
}

// One style sheet for both sheets. Printed: A4 with the page's own margins and nothing else; on
// screen: the same page on a grey desk, with the blanks tinted so they invite typing. Every block
// may break a long figure anywhere, so no quote, however large, widens the page or adds a page.
constexpr std::string_view style = R"(
@page { size: A4; margin: 16mm 17mm; }
* { box-sizing: border-box; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body {
  margin: 0; color: #111; background: #fff;
  font-family: SimSun, "AR PL UMing CN", "Noto Serif CJK SC", serif;
  font-size: 10.5pt; line-height: 1.4;
}
.sheet { width: 100%; max-width: 176mm; margin: 0 auto; overflow-wrap: anywhere; }
header { position: relative; text-align: center; border-bottom: 1.5pt solid #111; padding-bottom: 2mm; }
h1 { font-size: 22pt; font-weight: bold; letter-spacing: 0.4em; margin: 0 0 1mm 0.4em; }
.subtitle { font-size: 12pt; margin: 0; }
.meta { display: flex; justify-content: space-between; gap: 6mm; margin: 2.5mm 0 0; }
.meta span:last-child { text-align: right; }
h2 { font-size: 11.5pt; margin: 5mm 0 1.8mm; padding-left: 2mm; border-left: 3pt solid #111; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; }
th, td { border: 0.75pt solid #555; padding: 1.2mm 2.2mm; text-align: left; vertical-align: middle; }
th { background: #efefef; font-weight: bold; }
.specs th { width: 22%; }
.summary th { width: 15%; }
.num { text-align: right; font-variant-numeric: tabular-nums; }
.strong { font-weight: bold; }
.total td { font-size: 12pt; font-weight: bold; }
.parties { margin: 4mm 0 0; }
.field { display: flex; align-items: baseline; margin: 0 0 2.5mm; }
.label { flex: none; width: 3em; text-align: justify; text-align-last: justify; }
.colon { flex: none; margin-right: 0.3em; }
.blank { flex: 1; min-height: 1.5em; border-bottom: 0.75pt solid #111; padding: 0 1mm; }
.blank:empty::before { content: "\200B"; }
.note { margin: 5mm 0 1.5mm; }
.validity { margin: 0; }
.signatures { display: flex; gap: 10mm; margin-top: 12mm; }
.signatures .field { flex: 1; }
.signatures .label { width: auto; }
.internal { position: absolute; top: 1mm; right: 0; margin: 0; padding: 0.5mm 2.5mm; border: 1.2pt solid #b00;
  color: #b00; font-weight: bold; letter-spacing: 0.1em; }
.negative { color: #b00; }
.warning { margin: 4mm 0 0; padding: 2mm 3mm; border: 1.2pt solid #b00; color: #b00;
  font-weight: bold; }
.footer { margin-top: 6mm; padding-top: 2mm; border-top: 0.75pt solid #555; font-size: 9.5pt;
  text-align: center; color: #444; }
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
@media print {
  .sheet { break-inside: avoid; }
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
    Html& number(std::int64_t value) { return raw(std::to_string(value)); }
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

void sheet_header(Html& html, SheetKind kind, const Quote& quote, const SheetHeading& heading) {
    html.raw("<header>\n<h1>")
        .text(sheet_title(kind))
        .raw("</h1>\n<p class=\"subtitle\">LED显示屏 · ")
        .text(caption_of(quote))
        .raw("</p>\n");
    if (kind == SheetKind::Costing) {
        html.raw("<p class=\"internal\">内部资料，请勿外传</p>\n");
    }
    html.raw("<p class=\"meta\"><span>报价单号：")
        .text(heading.number)
        .raw("</span><span>日期：")
        .text(heading.date)
        .raw("</span></p>\n</header>\n");
}

// A label and an underlined blank that the browser lets the user type into before printing.
void blank_field(Html& html, std::string_view label) {
    html.raw("<div class=\"field\"><span class=\"label\">")
        .text(label)
        .raw("</span><span class=\"colon\">：</span>")
        .raw("<span class=\"blank\" contenteditable=\"true\"></span></div>\n");
}

void spec_row(Html& html, std::string_view label) {
    html.raw("<tr><th>").text(label).raw("</th><td>");
}

void modules_text(Html& html, const Quote& quote) {
    html.number(quote.modules_across)
        .raw(" × ")
        .number(quote.modules_down)
        .raw(" = ")
        .number(quote.modules)
        .raw(" 块");
}

void outer_size_text(Html& html, const Quote& quote) {
    html.text(quote.screen_width).raw(" 米 × ").text(quote.screen_height).raw(" 米");
}

void screen_table(Html& html, const Quote& quote) {
    html.raw("<h2>显示屏规格</h2>\n<table class=\"specs\">\n");
    spec_row(html, "型号");
    html.text(quote.module_type).raw("</td></tr>\n");
    spec_row(html, "边框");
    html.text(quote.frame_profile).raw("</td></tr>\n");
    spec_row(html, "单元板");
    modules_text(html, quote);
    html.raw("（横 × 竖）</td></tr>\n");
    spec_row(html, "外框尺寸");
    outer_size_text(html, quote);
    html.raw("（长 × 高）</td></tr>\n");
    spec_row(html, "面积");
    html.text(quote.screen_area).raw(" 平方米</td></tr>\n");
    spec_row(html, "分辨率");
    html.number(quote.pixels_across).raw(" × ").number(quote.pixels_down);
    html.raw(" 像素</td></tr>\n");
    spec_row(html, "最大功率");
    html.text(quote.max_power_watts).raw(" W（").text(quote.max_power_kilowatts);
    html.raw(" kW）</td></tr>\n");
    spec_row(html, "电源");
    html.number(quote.supplies_to_order).raw(" 个</td></tr>\n</table>\n");
}

void price_table(Html& html, const Quote& quote) {
    html.raw("<h2>报价</h2>\n<table class=\"specs\">\n");
    spec_row(html, "单价");
    html.text(quote.price_per_square_metre).raw(" 元/平方米</td></tr>\n");
    spec_row(html, "计算");
    html.text(quote.screen_area)
        .raw(" 平方米 × ")
        .text(quote.price_per_square_metre)
        .raw(" 元/平方米 = ")
        .money(quote.total)
        .raw(" 元</td></tr>\n");
    html.raw("<tr class=\"total\"><th>总价（小写）</th><td>").money(quote.total);
    html.raw(" 元</td></tr>\n<tr class=\"total\"><th>总价（大写）</th><td>人民币")
        .text(quote.total_in_capitals)
        .raw("</td></tr>\n</table>\n");
}

void costing_table(Html& html, const Quote& quote) {
    html.raw("<h2>成本构成</h2>\n<table class=\"costing\">\n")
        .raw("<colgroup><col style=\"width:19%\"><col style=\"width:18%\">")
        .raw(
            "<col style=\"width:9%\"><col style=\"width:24%\"><col "
            "style=\"width:30%\"></colgroup>\n")
        .raw("<tr><th>项目</th><th class=\"num\">数量</th><th>单位</th>")
        .raw("<th class=\"num\">单价（元）</th><th class=\"num\">金额（元）</th></tr>\n");
    for (const CostingLine& line : quote.costing) {
        html.raw("<tr><td>")
            .text(line.item)
            .raw("</td><td class=\"num\">")
            .text(line.quantity)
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
        .raw("</td></tr>\n</table>\n");
}

void margin_table(Html& html, const Quote& quote) {
    html.raw("<h2>毛利</h2>\n<table class=\"specs\">\n");
    spec_row(html, "总价");
    html.money(quote.total).raw(" 元</td></tr>\n");
    spec_row(html, "成本");
    html.money(quote.cost).raw(" 元</td></tr>\n");
    html.raw(quote.margin < 0 ? "<tr class=\"total negative\">" : "<tr class=\"total\">");
    html.raw("<th>毛利</th><td>").money(quote.margin).raw(" 元</td></tr>\n");
    spec_row(html, "毛利率");
    html.text(quote.margin_rate).raw("</td></tr>\n");
    spec_row(html, "总价（大写）");
    html.raw("人民币").text(quote.total_in_capitals).raw("</td></tr>\n</table>\n");
    if (quote.margin < 0) {
        html.raw("<p class=\"warning\">注意：毛利为负，报价低于成本。</p>\n");
    }
}

// The screen the costing belongs to, in two pairs of columns so it takes four rows.
void screen_summary(Html& html, const Quote& quote) {
    html.raw("<h2>显示屏</h2>\n<table class=\"summary\">\n<tr><th>型号</th><td>")
        .text(quote.module_type)
        .raw("</td><th>边框</th><td>")
        .text(quote.frame_profile)
        .raw("</td></tr>\n<tr><th>单元板</th><td>");
    modules_text(html, quote);
    html.raw("</td><th>电源</th><td>").number(quote.supplies_to_order);
    html.raw(" 个</td></tr>\n<tr><th>外框尺寸</th><td>");
    outer_size_text(html, quote);
    html.raw("</td><th>面积</th><td>").text(quote.screen_area);
    html.raw(" 平方米</td></tr>\n<tr><th>报价单价</th><td colspan=\"3\">")
        .text(quote.price_per_square_metre)
        .raw(" 元/平方米</td></tr>\n</table>\n");
}

}  // namespace

std::string_view sheet_title(SheetKind kind) noexcept {
    return kind == SheetKind::Customer ? "报价单" : "成本明细";
}

std::string_view sheet_file_prefix(SheetKind kind) noexcept {
    return sheet_title(kind);
}

std::string customer_sheet_html(const Quote& quote, const SheetHeading& heading) {
    Html html;
    open_document(html, SheetKind::Customer, quote, heading);
    sheet_header(html, SheetKind::Customer, quote, heading);
    html.raw(
        "<p class=\"hint\">提示：带底色的空白处可直接点击输入，填好后再打印（Ctrl+P）。"
        "此提示不会打印。</p>\n");
    html.raw("<section class=\"parties\">\n");
    blank_field(html, "客户");
    blank_field(html, "项目");
    blank_field(html, "联系人");
    html.raw("</section>\n");
    screen_table(html, quote);
    price_table(html, quote);
    html.raw("<p class=\"note\">由于各厂家板材用料各有差异，以上计算结果仅供参考。</p>\n")
        .raw(
            "<p class=\"validity\"><span class=\"editable\" contenteditable=\"true\">"
            "本报价有效期：30天</span></p>\n")
        .raw("<section class=\"signatures\">\n");
    blank_field(html, "报价人");
    blank_field(html, "客户确认");
    html.raw("</section>\n");
    close_document(html);
    return html.take();
}

std::string costing_sheet_html(const Quote& quote, const SheetHeading& heading) {
    Html html;
    open_document(html, SheetKind::Costing, quote, heading);
    sheet_header(html, SheetKind::Costing, quote, heading);
    screen_summary(html, quote);
    costing_table(html, quote);
    margin_table(html, quote);
    html.raw("<p class=\"footer\">内部资料，请勿外传。本页仅供公司内部核算，不得交给客户。</p>\n");
    close_document(html);
    return html.take();
}

std::string sheet_html(SheetKind kind, const Quote& quote, const SheetHeading& heading) {
    return kind == SheetKind::Customer ? customer_sheet_html(quote, heading)
                                       : costing_sheet_html(quote, heading);
}

}  // namespace pixtallo::engine::quote
