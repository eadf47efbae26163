#pragma once
// The two sheets made from a quote, each one self-contained HTML file: CSS inline, no script run,
// nothing fetched, one A4 page when printed, or numbered pages when the seller's terms are very
// long. Every text taken from the fields is escaped for HTML; a line break in a profile text prints
// as one. Each carries its quote as a project (quote_block), to be read back.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/job.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/seller_profile.hpp"
#include "engine/quote/totals.hpp"

namespace pixtallo::documents {

enum class SheetKind : std::uint8_t {
    Customer,  // 客户报价单
    Costing,   // 成本明细
};

// What heads a sheet: its number and its date, as the caller makes them.
struct SheetHeading {
    std::string number;        // e.g. "20261212-154938" or "20261212-154938-2"
    std::string date;          // e.g. "2026年12月12日"
    std::string revises = {};  // the number of the sheet this one revises; empty for none
};

// The fragment of a sheet's address that shows it on screen as it prints: no hint to edit it and
// no tint on its editable places, for a picture of it.
inline constexpr std::string_view sheet_as_printed_fragment = "#paper";

// The sheet's title, and the start of its file name: "报价单" or "成本明细".
std::string_view sheet_title(SheetKind kind) noexcept;
std::string_view sheet_file_prefix(SheetKind kind) noexcept;

// What a sheet prints: the quote, the buyer's entries and the totals made from them, the seller's
// profile, and the heading.
struct SheetContent {
    const engine::quote::Quote& quote;
    const engine::quote::Totals& totals;
    const engine::quote::BuyerEntries& buyer;
    const engine::quote::SellerProfile& seller;
    SheetHeading heading;
    // A job of several screens; `quote` is then the first. Empty, or one screen, for one quote.
    std::span<const engine::quote::Screen> screens = {};
};

// 客户报价单: the seller's letterhead, the number and date, the buyer (editable), the screen as a
// customer reads it, the items with 屏体 and the extra lines, 合计, the tax and the amount payable
// in figures and capitals, the terms as a numbered list, the bank details, and places to sign and
// stamp, which print on the same page as the bank details or, without them, the terms. An empty
// profile field prints nothing.
std::string customer_sheet_html(const SheetContent& content);

// 成本明细: the screen, the six costing lines and 成本, the revenue (屏体, the extra lines, whose
// own costs are not counted, and 合计), 毛利 and 毛利率 on 合计, and a warning when 毛利 < 0.
std::string costing_sheet_html(const SheetContent& content);

std::string sheet_html(SheetKind kind, const SheetContent& content);

// "P10 单元板 320 × 160 毫米（32 × 16 像素）· 4090 边框", or for a product "P2.5 室内全彩 ·
// 单元板 320 × 160 毫米（128 × 64 像素）": the screen in a customer's words.
std::string screen_description(const engine::quote::Quote& quote);

}  // namespace pixtallo::documents
