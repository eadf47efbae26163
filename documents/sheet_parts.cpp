/*
 * Writes the shared pieces of a sheet's HTML through an HtmlWriter: fixed markup goes through raw,
 * and values go through text or count. open_document must come first, since it writes the head
 * with the stylesheet and opens the main element. close_document must come last: it closes main
 * and adds the quote block from sheet_project(content), which reopening the sheet reads back.
 */
#include "documents/sheet_parts.hpp"

#include <algorithm>

#include "documents/outer_size.hpp"
#include "documents/quote_block.hpp"
#include "engine/quote/blank.hpp"

namespace pixtallo::documents::sheet_parts {

void open_document(HtmlWriter& html, SheetKind kind, const engine::quote::Quote& quote,
                   const SheetHeading& heading) {
    // The stylesheet's bytes, passed on as characters unchanged.
    const std::span<const std::uint8_t> css = sheet_css();
    html.raw("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n")
        .raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n")
        .raw("<title>")
        .text(sheet_title(kind))
        .raw(" ")
        .text(heading.number)
        .raw(" ")
        .text(quote.model)
        .raw("</title>\n<style>\n")
        .raw({reinterpret_cast<const char*>(css.data()), css.size()})
        .raw("</style>\n</head>\n<body>\n<main class=\"sheet\" id=\"paper\">\n");
}

void close_document(HtmlWriter& html, const SheetContent& content) {
    // The quote block sits after main, inside body.
    html.raw("</main>\n").raw(quote_block(sheet_project(content))).raw("</body>\n</html>\n");
}

void sheet_header(HtmlWriter& html, SheetKind kind, const SheetHeading& heading) {
    html.raw("<header>\n<h1>").text(sheet_title(kind)).raw("</h1>\n");
    // Only the costing sheet carries the internal-use notice.
    if (kind == SheetKind::Costing) {
        html.raw("<p class=\"internal\">内部资料，请勿外传</p>\n");
    }
    html.raw("<p class=\"meta\"><span>报价单号：")
        .text(heading.number)
        .raw("</span><span>日期：")
        .text(heading.date)
        .raw("</span>");
    // The revision note appears only when the sheet revises another.
    if (!heading.revises.empty()) {
        html.raw("<span>修订自 报价单号 ").text(heading.revises).raw("</span>");
    }
    html.raw("</p>\n</header>\n");
}

void modules_text(HtmlWriter& html, const engine::quote::Quote& quote) {
    html.count(quote.modules_across)
        .raw(" × ")
        .count(quote.modules_down)
        .raw(" = ")
        .count(quote.modules)
        .raw(" 块");
}

void outer_size(HtmlWriter& html, const engine::quote::Quote& quote) {
    html.text(outer_size_text(quote.screen_width, quote.screen_height));
}

bool any_filled(std::span<const LabelledText> texts) {
    // False for an empty span; each entry's second must point at a text.
    return std::ranges::any_of(
        texts, [](const LabelledText& t) { return !engine::quote::is_blank(*t.second); });
}

}  // namespace pixtallo::documents::sheet_parts
