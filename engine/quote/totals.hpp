#pragma once
// The figures at the foot of a 报价单, in fen, exactly: the screens, the item lines, 合计, the tax
// and the amount payable, and the margin on 合计 before tax.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/quote.hpp"

namespace pixtallo::engine::quote {

// A tax rate in percent as an exact decimal: `scaled` / 10^`decimals` percent.
struct TaxRate {
    std::int64_t scaled;
    int decimals;
    std::string text;  // as it prints: "13", "1.5"
};

struct Totals {
    Fen screen;                       // 屏体: the screens' 总价
    std::vector<PricedLine> lines;    // the lines that are not empty, in order
    Fen subtotal;                     // 合计 = 屏体 + the lines' 金额
    std::optional<TaxRate> tax_rate;  // none: no tax lines
    Fen tax;                          // 税额 = 合计 x rate / 100, half up at the fen; 0 without
    Fen payable;                      // 含税合计 with a tax rate, else 合计
    std::string payable_in_capitals;  // capital_numerals(payable)
    Fen margin;                       // 合计 - 成本
    std::string margin_rate;          // margin / 合计 in %, one decimal; "—" when 合计 is 0
};

using TotalsProblem = EntryProblem;

// A plain amount of yuan: blanks around it (is_blank's), an optional "-", digits with at most one
// ".", full-width forms folded; rounded half away from zero at the fen. None for anything else ("1,500", "3千",
// "1e3") and for amounts of 10^12 yuan or more.
std::optional<Fen> plain_amount_to_fen(std::string_view text);

// A tax rate of 0 to 100 percent with at most four decimals, read like a plain amount; a "%" or
// "％" after it, as people write a rate, changes nothing ("13%" is 13). None for anything else.
std::optional<TaxRate> read_tax_rate(std::string_view text);

// The totals of `quote` with the entries. A problem as price_lines finds one in the lines, when
// the tax rate is not a number, or when the amount payable is below 0; the first of them when
// there are several.
std::variant<Totals, TotalsProblem> make_totals(const Quote& quote, const BuyerEntries& entries);
// The same from the screens' 总价 (`screen`) and 成本 alone.
std::variant<Totals, TotalsProblem> make_totals(Fen screen, Fen cost, const BuyerEntries& entries);

// Every problem make_totals would find with the entries, in the order of the fields; none when
// it gives totals. The amount payable is judged only once every entry reads.
std::vector<TotalsProblem> totals_problems(Fen screen, Fen cost, const BuyerEntries& entries);

}  // namespace pixtallo::engine::quote
