#pragma once
// What both sheets are made of: the document around them with its style, the heading, and the
// screen's counts and size as both print them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "documents/html_writer.hpp"
#include "documents/sheets.hpp"
#include "engine/quote/quote.hpp"

namespace pixtallo::documents::sheet_parts {

// The style both sheets carry inline, from sheet.css.
std::span<const std::uint8_t> sheet_css() noexcept;

// The start of the document up to the sheet's own content: the title names the kind, the number and
// the preset's caption; then the style.
void open_document(HtmlWriter& html, SheetKind kind, const engine::quote::Quote& quote,
                   const SheetHeading& heading);
// The end of the document, with the quote the sheet prints as its quote_block.
void close_document(HtmlWriter& html, const SheetContent& content);

// The title, 内部资料 on the costing sheet, and the number and date.
void sheet_header(HtmlWriter& html, SheetKind kind, const SheetHeading& heading);

// "16 × 13 = 208 块"
void modules_text(HtmlWriter& html, const engine::quote::Quote& quote);

// "5.2 × 2.16 米"
void outer_size(HtmlWriter& html, const engine::quote::Quote& quote);

// A label and the profile or buyer text it heads.
using LabelledText = std::pair<std::string_view, const std::string*>;

// Whether any of the texts prints at all.
bool any_filled(std::span<const LabelledText> texts);

}  // namespace pixtallo::documents::sheet_parts
