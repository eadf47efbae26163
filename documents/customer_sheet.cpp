#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "documents/grouped_digits.hpp"
#include "documents/outer_size.hpp"
#include "documents/sheet_parts.hpp"
#include "documents/sheets.hpp"
#include "documents/text_lines.hpp"
#include "engine/quote/blank.hpp"

namespace pixtallo::documents {
namespace {

using engine::quote::BuyerEntries;
using engine::quote::PricedLine;
using engine::quote::Fen;
using engine::quote::is_blank;
using engine::quote::Quote;
using engine::quote::Screen;
using engine::quote::SellerProfile;
using engine::quote::Totals;
using namespace sheet_parts;

// The company's name large, then address, phone and web on one line; nothing without a name or
// any of those.
void letterhead(HtmlWriter& html, const SellerProfile& seller) {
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

// A label and an underlined field, filled with `value`, that the browser lets the user type into
// before printing.
void blank_field(HtmlWriter& html, std::string_view label, std::string_view value = {}) {
    html.raw("<div class=\"field\"><span class=\"label\">")
        .text(label)
        .raw("</span><span class=\"colon\">：</span>")
        .raw("<span class=\"blank\" contenteditable=\"true\">")
        .text(value)
        .raw("</span></div>\n");
}

// Two pairs of columns, so the table takes four rows; a screen of a job of several is headed by
// its name.
void screen_table(HtmlWriter& html, const Quote& quote, std::string_view name = {}) {
    html.raw("<h2>显示屏规格");
    if (!name.empty()) {
        html.raw("：").text(name);
    }
    html.raw("</h2>\n<table class=\"summary\">\n<tr><th>型号</th><td colspan=\"3\">")
        .text(screen_description(quote))
        .raw("</td></tr>\n<tr><th>")
        .text(quote.unit)
        .raw("</th><td>");
    modules_text(html, quote);
    html.raw("</td><th>").text(outer_size_label).raw("</th><td>");
    outer_size(html, quote);
    html.raw("</td></tr>\n<tr><th>面积</th><td>").text(quote.screen_area);
    html.raw(" 平方米</td><th>分辨率</th><td>").count(quote.pixels_across).raw(" × ");
    html.count(quote.pixels_down).raw(" 像素</td></tr>\n<tr><th>最大功率</th><td>");
    if (quote.max_power_watts.empty()) {
        html.raw("未填");  // a product without 功率
    } else {
        html.text(grouped_digits(quote.max_power_watts))
            .raw(" W（")
            .text(grouped_digits(quote.max_power_kilowatts))
            .raw(" kW）");
    }
    html.raw("</td><th>电源</th><td>").count(quote.supplies_to_order);
    html.raw(" 个</td></tr>\n</table>\n");
}

void amount_row(HtmlWriter& html, std::string_view row_class, std::string_view label, Fen amount) {
    html.raw("<tr").raw(row_class).raw("><td colspan=\"2\">").text(label);
    html.raw("</td><td class=\"num\">").money(amount).raw("</td></tr>\n");
}

// "LED显示屏：52 平方米 × 2800 元/平方米", or for a screen of several
// "主屏 · P10 4090边框：52 平方米 × 2800 元/平方米", and its 总价.
void screen_row(HtmlWriter& html, int number, const Quote& quote, std::string_view name) {
    html.raw("<tr><td class=\"no\">").count(number).raw("</td><td>");
    if (name.empty()) {
        html.raw("LED显示屏");
    } else {
        html.text(name).raw(" · ").text(quote.model);
    }
    html.raw("：")
        .text(quote.screen_area)
        .raw(" 平方米 × ")
        .text(quote.price_per_square_metre)
        .raw(" 元/平方米</td><td class=\"num\">")
        .money(quote.total)
        .raw("</td></tr>\n");
}

// An item line: its 名称, then 规格, 数量, 单位 and 单价 when it has more than a name and an
// amount, so that a lump sum reads as one.
void line_row(HtmlWriter& html, int number, const PricedLine& line) {
    html.raw("<tr><td class=\"no\">").count(number).raw("</td><td>").text(line.name);
    if (!is_blank(line.details)) {
        html.raw("（").text(line.details).raw("）");
    }
    if (line.quantity != "1" || !is_blank(line.unit)) {
        html.raw("：").text(line.quantity);
        if (!is_blank(line.unit)) {
            html.raw(" ").text(line.unit);
        }
        html.raw(" × ").money(line.unit_price).raw(" 元");
    }
    html.raw("</td><td class=\"num\">").money(line.amount).raw("</td></tr>\n");
}

// The items and the figures under them: a row per screen, the item lines, 合计, the tax and the
// amount payable.
void items_table(HtmlWriter& html, std::span<const Screen> screens, const Totals& totals) {
    html.raw("<h2>报价明细</h2>\n<table class=\"items\">\n<thead>")
        .raw("<tr><th class=\"no\">序号</th><th>项目</th><th class=\"num amount\">金额（元）</th>")
        .raw("</tr></thead>\n<tbody>\n");
    int number = 0;
    for (const Screen& screen : screens) {
        screen_row(html, ++number, screen.quote, screens.size() > 1 ? screen.name : "");
    }
    for (const PricedLine& line : totals.lines) {
        line_row(html, ++number, line);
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
void terms(HtmlWriter& html, const SellerProfile& seller) {
    const LabelledText lines[] = {{"", &seller.tax_note},
                                  {"付款方式：", &seller.payment},
                                  {"交货期：", &seller.delivery},
                                  {"质保：", &seller.warranty},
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

void bank_details(HtmlWriter& html, const SellerProfile& seller) {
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
void signatures(HtmlWriter& html, const SellerProfile& seller) {
    std::string quoted_by = seller.quoted_by;
    if (!is_blank(seller.mobile)) {
        quoted_by += (is_blank(quoted_by) ? "" : "　") + std::string("手机：") + seller.mobile;
    }
    html.raw("<section class=\"signatures\">\n");
    blank_field(html, "报价人", quoted_by);
    blank_field(html, "客户确认");
    html.raw("<div class=\"stamp\">盖章</div>\n</section>\n");
}

}  // namespace

std::string customer_sheet_html(const SheetContent& content) {
    HtmlWriter html;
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
    if (content.screens.size() > 1) {
        for (const Screen& screen : content.screens) {
            screen_table(html, screen.quote, screen.name);
        }
        items_table(html, content.screens, content.totals);
    } else {
        screen_table(html, content.quote);
        const Screen alone{{}, {}, {}, content.quote};
        items_table(html, std::span(&alone, 1), content.totals);
    }
    // The signatures print on one page with the bank details, or without them, with the terms.
    const bool bank = any_filled(bank_rows(content.seller));
    html.raw(bank ? "" : "<div class=\"closing\">\n");
    terms(html, content.seller);
    html.raw(bank ? "<div class=\"closing\">\n" : "");
    bank_details(html, content.seller);
    signatures(html, content.seller);
    html.raw("</div>\n");
    close_document(html, content);
    return html.take();
}

}  // namespace pixtallo::documents
