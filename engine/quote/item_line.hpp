#pragma once
// A line of a 报价单 beside the screens: equipment, a service, a discount. Texts as typed; its
// 金额 is 数量 x 单价 taken exactly from the decimal texts and rounded once, at the fen.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/quote/money.hpp"

namespace pixtallo::engine::quote {

struct ItemLine {
    std::string name;        // 名称, e.g. "接收卡"
    std::string details;     // 规格
    std::string quantity;    // 数量, may have decimals ("11.232"); blank for 1
    std::string unit;        // 单位, e.g. "张"
    std::string unit_price;  // 单价 in yuan, may be negative ("-500" for 优惠)
    friend bool operator==(const ItemLine&, const ItemLine&) = default;
};

// A 报价单 has room for this many lines.
inline constexpr std::size_t max_item_lines = 12;

// A name and an amount alone: a line of 数量 1, as lump sums were written before lines had
// quantities.
ItemLine lump_sum(std::string name, std::string amount);

// Every field blank: the line is none.
bool is_empty_line(const ItemLine& line) noexcept;

// A line as a sheet prints it.
struct PricedLine {
    std::string name;
    std::string details;
    std::string quantity;  // as typed, blanks around dropped and full-width folded; "1" if blank
    std::string unit;
    Fen unit_price;        // 单价 rounded at the fen, as it prints
    Fen amount;            // 金额: the exact product, rounded half away from zero at the fen
};

// Which entry is wrong, and why, in words for the user.
struct EntryProblem {
    std::string field;    // "明细2数量", "明细", "税率", "含税合计"
    std::string message;  // a whole sentence naming the field
};

// The lines that are not empty, priced, in order. Each problem is appended, all at once: a line
// with anything in it but no 名称, a 名称 without a 单价, a 数量 or 单价 that is not a plain
// number, a 金额 out of range, and more than max_item_lines lines. Line N is the Nth given.
std::vector<PricedLine> price_lines(std::span<const ItemLine> lines,
                                    std::vector<EntryProblem>& problems);

}  // namespace pixtallo::engine::quote
