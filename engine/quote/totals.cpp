#include "engine/quote/totals.hpp"

#include "engine/decimal.hpp"
#include "engine/quote/blank.hpp"
#include "engine/quote/capital_numerals.hpp"
#include "engine/quote/quote_figures.hpp"
#include "engine/round_half_away.hpp"

namespace pixtallo::engine::quote {
namespace {

constexpr int max_tax_decimals = 4;

// Plain numbers as people type them: full-width forms and blanks around allowed, no exponent.

// The text without one "%" or "％" at its end, blanks around it dropped.
std::string_view without_percent_sign(std::string_view text) {
    text = without_blanks_around(text);
    for (const std::string_view sign : {std::string_view("%"), std::string_view("％")}) {
        if (text.ends_with(sign)) {
            return text.substr(0, text.size() - sign.size());
        }
    }
    return text;
}

}  // namespace

std::optional<Fen> plain_amount_to_fen(std::string_view text) {
    const std::optional<Decimal> amount = read_decimal(text, typed_number_forms);
    return amount ? decimal_to_fen(*amount) : std::nullopt;
}

std::optional<TaxRate> read_tax_rate(std::string_view text) {
    const std::optional<Decimal> number =
        read_decimal(without_percent_sign(text), typed_number_forms);
    // Without an exponent form the exponent is minus the decimals written, trailing zeros too.
    if (!number || number->negative || number->overflow ||
        -number->exponent > max_tax_decimals) {
        return std::nullopt;
    }
    TaxRate rate{0, static_cast<int>(-number->exponent), {}};
    std::int64_t unit = 1;  // 10^decimals
    for (int i = 0; i < rate.decimals; ++i) {
        unit *= 10;
    }
    if (number->digits > static_cast<Wide>(100 * unit)) {
        return std::nullopt;
    }
    rate.scaled = static_cast<std::int64_t>(number->digits);
    // As it prints: no leading zeros before the units, no trailing zeros after the point.
    const std::int64_t whole = rate.scaled / unit;
    std::string fraction = std::to_string(rate.scaled % unit + unit).substr(1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    rate.text = std::to_string(whole) + (fraction.empty() ? "" : "." + fraction);
    return rate;
}

namespace {

// The totals, and every problem found on the way; the totals mean nothing once there is one.
Totals sum_up(Fen screen, Fen cost, const BuyerEntries& entries,
              std::vector<TotalsProblem>& problems) {
    Totals totals{};
    totals.screen = screen;
    totals.subtotal = screen;
    // Step 1: the item lines, each 数量 x 单价 exactly, rounded once at the fen.
    totals.lines = price_lines(entries.lines, problems);
    for (const PricedLine& line : totals.lines) {
        totals.subtotal += line.amount;
    }
    // Step 2: the tax on 合计, half up at the fen. Amounts stay below 4 x 10^14 fen and the rate
    // below 10^6, so the product fits in 128 bits with room to spare.
    if (!is_blank(entries.tax_rate)) {
        totals.tax_rate = read_tax_rate(entries.tax_rate);
        if (!totals.tax_rate) {
            problems.push_back(
                {"税率", "税率“" + entries.tax_rate +
                             "”不是 0 到 100 之间的数字（最多四位小数），如 13 或 1.5。"});
            return totals;
        }
        // Per cent, then one more 10 for each decimal.
        const Fen magnitude = totals.subtotal < 0 ? -totals.subtotal : totals.subtotal;
        const auto tax = static_cast<Fen>(divide_by_power_of_ten_half_away_from_zero(
            static_cast<Wide>(magnitude) * static_cast<Wide>(totals.tax_rate->scaled),
            2 + totals.tax_rate->decimals));
        totals.tax = totals.subtotal < 0 ? -tax : tax;
    }
    totals.payable = totals.subtotal + totals.tax;
    if (!problems.empty()) {
        return totals;  // a payable without the unread amounts would mislead
    }
    // Step 3: nothing below 0 is handed to a customer, nor a figure too large to write in capitals.
    const std::string what = totals.tax_rate ? "含税合计" : "合计";
    if (totals.payable >= fen_limit) {
        problems.push_back({what, what + "达到一万亿元，超出范围：请检查明细的金额。"});
        return totals;
    }
    if (totals.payable < 0) {
        problems.push_back({what, what + "为 " + fen_to_text(totals.payable) +
                                      " 元，低于 0：请检查明细的金额。"});
        return totals;
    }
    totals.payable_in_capitals = capital_numerals(totals.payable);
    // Step 4: the margin is earned on 合计 before tax; the lines' own costs are not known here.
    totals.margin = totals.subtotal - cost;
    append_margin_rate(totals.margin_rate, totals.margin, totals.subtotal);
    return totals;
}

}  // namespace

std::variant<Totals, TotalsProblem> make_totals(const Quote& quote, const BuyerEntries& entries) {
    return make_totals(quote.total, quote.cost, entries);
}

std::variant<Totals, TotalsProblem> make_totals(Fen screen, Fen cost, const BuyerEntries& entries) {
    std::vector<TotalsProblem> problems;
    Totals totals = sum_up(screen, cost, entries, problems);
    if (!problems.empty()) {
        return std::move(problems.front());
    }
    return totals;
}

std::vector<TotalsProblem> totals_problems(Fen screen, Fen cost, const BuyerEntries& entries) {
    std::vector<TotalsProblem> problems;
    sum_up(screen, cost, entries, problems);
    return problems;
}

}  // namespace pixtallo::engine::quote
