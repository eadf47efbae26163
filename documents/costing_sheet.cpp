/*
 * Renders the internal costing sheet as one HTML string. Every helper appends to the same
 * HtmlWriter, so the order of calls in costing_sheet_html is the order of the page: document head,
 * sheet header, then either one screen's summary and costing table or, for a job of several
 * screens, the buyer row and the job tables, then the revenue and margin table, the notes and the
 * close. figure_row leaves its value cell open for the caller to fill and close.
 */
#include <span>
#include <string>
#include <string_view>

#include "documents/grouped_digits.hpp"
#include "documents/outer_size.hpp"
#include "documents/sheet_parts.hpp"
#include "documents/sheets.hpp"
#include "engine/quote/blank.hpp"

namespace pixtallo::documents {
namespace {

using engine::quote::BuyerEntries;
using engine::quote::CostingLine;
using engine::quote::Fen;
using engine::quote::PricedLine;
using engine::quote::is_blank;
using engine::quote::Quote;
using engine::quote::Screen;
using engine::quote::Totals;
using namespace sheet_parts;

// Opens a figures row and leaves its value cell open; each caller writes the value and closes it
// with "</td></tr>".
void figure_row(HtmlWriter& html, std::string_view label) {
    html.raw("<tr><th>").text(label).raw("</th><td>");
}

// One row per costing line, its quantity digit-grouped and its amount as money; the 成本合计 row
// prints the quote's own cost rather than a sum of the rows.
void costing_table(HtmlWriter& html, const Quote& quote) {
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

// The screens of a job of several, each with its 总价 and 成本, then their costs summed line by
// line: a line's quantities and prices differ between screens, so only its 金额 adds up.
void job_costing_tables(HtmlWriter& html, std::span<const Screen> screens) {
    html.raw("<h2>显示屏</h2>\n<table class=\"costing\">\n<thead><tr><th>名称</th><th>型号</th>")
        .raw("<th class=\"num\">面积（平方米）</th><th class=\"num\">总价（元）</th>")
        .raw("<th class=\"num\">成本（元）</th></tr></thead>\n<tbody>\n");
    // One row per screen, with its area text as given and its 总价 and 成本 as money.
    for (const Screen& screen : screens) {
        html.raw("<tr><td>").text(screen.name).raw("</td><td>").text(screen.quote.model);
        html.raw("</td><td class=\"num\">").text(screen.quote.screen_area);
        html.raw("</td><td class=\"num\">").money(screen.quote.total);
        html.raw("</td><td class=\"num\">").money(screen.quote.cost).raw("</td></tr>\n");
    }
    html.raw("</tbody>\n</table>\n<h2>成本构成</h2>\n<table class=\"costing\">\n")
        .raw("<thead><tr><th>项目</th><th class=\"num\">金额（元）</th></tr></thead>\n<tbody>\n");
    // Lines are matched across screens by position, so each screen's costing must hold at least
    // costing_line_count lines, in the same order.
    for (std::size_t i = 0; i < engine::quote::costing_line_count; ++i) {
        Fen amount = 0;
        std::string item;
        for (const Screen& screen : screens) {
            // Item names are joined with 、 and each is added once, e.g. 单元板 then 箱体 then 单元板 gives
            // "单元板、箱体"; a name already contained in the joined text, even inside a longer one, is
            // not added again.
            amount += screen.quote.costing[i].amount;
            // 单元板 and 箱体 both, when the job has both.
            if (item.find(screen.quote.costing[i].item) == std::string::npos) {
                item += item.empty() ? "" : "、";
                item += screen.quote.costing[i].item;
            }
        }
        html.raw("<tr><td>").text(item).raw("</td><td class=\"num\">").money(amount);
        html.raw("</td></tr>\n");
    }
    // The total comes from screens_cost over the screens, not from the rows printed above.
    html.raw("<tr class=\"total\"><td>成本合计</td><td class=\"num\">")
        .money(engine::quote::screens_cost(screens))
        .raw("</td></tr>\n</tbody>\n</table>\n");
}

// The revenue the margin is earned on, 屏体 and the extra lines, then the margin on 合计.
void margin_table(HtmlWriter& html, Fen cost, const Totals& totals) {
    html.raw("<h2>收入与毛利</h2>\n<table class=\"figures\">\n");
    figure_row(html, "屏体");
    html.money(totals.screen).raw(" 元</td></tr>\n");
    for (const PricedLine& line : totals.lines) {
        figure_row(html, line.name);
        html.money(line.amount).raw(" 元（附加项目，其成本未计入）</td></tr>\n");
    }
    html.raw("<tr class=\"strong\"><th>合计</th><td>")
        .money(totals.subtotal)
        .raw(" 元</td></tr>\n");
    // Only when a rate is set: the tax and the payable including tax share one row.
    if (totals.tax_rate) {
        figure_row(html, "增值税（" + totals.tax_rate->text + "%）");
        html.money(totals.tax).raw(" 元，含税合计 ").money(totals.payable).raw(" 元</td></tr>\n");
    }
    figure_row(html, "成本");
    html.money(cost).raw(" 元</td></tr>\n");
    // A negative margin marks its row with the extra "negative" class here and also adds the
    // warning paragraph at the end.
    html.raw(totals.margin < 0 ? "<tr class=\"total negative\">" : "<tr class=\"total\">");
    html.raw("<th>毛利</th><td>").money(totals.margin).raw(" 元</td></tr>\n");
    figure_row(html, "毛利率");
    html.text(totals.margin_rate).raw("（毛利 ÷ 合计，不含税）</td></tr>\n");
    // The capitals are of the payable, so the label says 含税 only when tax was added.
    figure_row(html, totals.tax_rate ? "含税合计（大写）" : "合计（大写）");
    html.raw("人民币").text(totals.payable_in_capitals).raw("</td></tr>\n</table>\n");
    if (!totals.lines.empty()) {
        html.raw(
            "<p class=\"note\">附加项目自身的成本未计入成本；如有成本，请计入其它费用。</p>\n");
    }
    if (totals.margin < 0) {
        html.raw("<p class=\"warning\">注意：毛利为负，报价低于成本。</p>\n");
    }
}

// The buyer's row of the summary; nothing without a customer or a project.
void buyer_row(HtmlWriter& html, const BuyerEntries& buyer) {
    if (!is_blank(buyer.customer) || !is_blank(buyer.project)) {
        html.raw("<tr><th>客户</th><td>").text(buyer.customer);
        html.raw("</td><th>项目</th><td>").text(buyer.project).raw("</td></tr>\n");
    }
}

// The screen and the buyer the costing belongs to, in two pairs of columns.
void screen_summary(HtmlWriter& html, const Quote& quote, const BuyerEntries& buyer) {
    html.raw("<h2>显示屏</h2>\n<table class=\"summary\">\n");
    buyer_row(html, buyer);
    html.raw("<tr><th>型号</th><td colspan=\"3\">")
        .text(screen_description(quote))
        .raw("</td></tr>\n<tr><th>")
        .text(quote.unit)
        .raw("</th><td>");
    modules_text(html, quote);
    html.raw("</td><th>电源</th><td>").text(grouped_digits(quote.supplies)).raw(" 个");
    // The count to order is added only when it differs from the supplies text, e.g. a supplies
    // text of "10.5" with 11 to order reads "10.5 个（订货 11 个）".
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

}  // namespace

std::string costing_sheet_html(const SheetContent& content) {
    HtmlWriter html;
    open_document(html, SheetKind::Costing, content.quote, content.heading);
    sheet_header(html, SheetKind::Costing, content.heading);
    // More than one screen takes the job layout; zero or one screen uses content.quote alone.
    if (content.screens.size() > 1) {
        // No one screen's summary: the buyer, then the screens' own table.
        html.raw("<table class=\"summary\">\n");
        buyer_row(html, content.buyer);
        html.raw("</table>\n");
        job_costing_tables(html, content.screens);
    } else {
        screen_summary(html, content.quote, content.buyer);
        costing_table(html, content.quote);
    }
    // The cost is recovered from the totals, so one line serves both layouts: e.g. 合计 34749.60 元
    // with 毛利 10607.60 元 gives 成本 24142.00 元.
    margin_table(html, content.totals.subtotal - content.totals.margin, content.totals);
    html.raw("<p class=\"note\">由于各厂家板材用料各有差异，以上计算结果仅供参考。</p>\n");
    html.raw("<p class=\"footer\">内部资料，请勿外传。本页仅供公司内部核算，不得交给客户。</p>\n");
    close_document(html, content);
    return html.take();
}

}  // namespace pixtallo::documents
