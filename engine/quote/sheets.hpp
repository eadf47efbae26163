#pragma once
// The two sheets made from a quote, each one self-contained HTML file: CSS inline, no script, nothing
// fetched, one A4 page when printed. Every text taken from the fields is escaped for HTML.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/quote/quote.hpp"

namespace pixtallo::engine::quote {

enum class SheetKind : std::uint8_t {
    Customer,  // 客户报价单
    Costing,   // 成本明细
};

// What heads a sheet: its number and its date, as the caller makes them.
struct SheetHeading {
    std::string number;  // e.g. "20261212-154938" or "20261212-154938-2"
    std::string date;    // e.g. "2026年12月12日"
};

// The sheet's title, and the start of its file name: "报价单" or "成本明细".
std::string_view sheet_title(SheetKind kind) noexcept;
std::string_view sheet_file_prefix(SheetKind kind) noexcept;

// 客户报价单: number, date, blanks for 客户 / 项目 / 联系人 that can be typed into, the screen
// table, the price line with 总价 in figures and capitals, the window's note and an editable
// validity line.
std::string customer_sheet_html(const Quote& quote, const SheetHeading& heading);

// 成本明细: the six costing lines and 成本, 总价, 毛利, 毛利率, and a warning when 毛利 < 0.
std::string costing_sheet_html(const Quote& quote, const SheetHeading& heading);

std::string sheet_html(SheetKind kind, const Quote& quote, const SheetHeading& heading);

}  // namespace pixtallo::engine::quote
