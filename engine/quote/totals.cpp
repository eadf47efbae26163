#include "engine/quote/totals.hpp"

#include "engine/fullwidth_fold.hpp"
#include "engine/quote/blank.hpp"
#include "engine/quote/capital_numerals.hpp"
#include "engine/quote/quote_figures.hpp"

namespace pixtallo::engine::quote {
namespace {

constexpr int max_tax_decimals = 4;

// The text with full-width forms folded and blanks around it dropped, when it is a plain number:
// an optional "-", digits and at most one "." with a digit somewhere. Empty otherwise.
std::string plain_number(std::string_view text) {
    std::string folded;
    for (std::size_t pos = 0; pos < text.size();) {
        const detail::FoldedChar c = detail::fold_at(text, pos);
        if (c.ascii == detail::not_ascii) {
            return {};
        }
        folded += c.ascii;
        pos += c.length;
    }
    const auto first = folded.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    folded = folded.substr(first, folded.find_last_not_of(" \t") - first + 1);
    bool digit = false;
    bool point = false;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (!(c == '-' && i == 0)) {
            return {};
        }
    }
    return digit ? folded : std::string{};
}


// The text without one "%" or "％" at its end, blanks after it included.
std::string_view without_percent_sign(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(" \t") + 1);  // npos + 1 is 0: all blanks
    for (const std::string_view sign : {std::string_view("%"), std::string_view("％")}) {
        if (text.ends_with(sign)) {
            return text.substr(0, text.size() - sign.size());
        }
    }
    return text;
}

// n / d rounded half away from zero; d > 0.
Fen divide_rounded(__int128 n, __int128 d) {
    const __int128 magnitude = ((n < 0 ? -n : n) * 2 + d) / (2 * d);
    return static_cast<Fen>(n < 0 ? -magnitude : magnitude);
}

}  // namespace

std::optional<Fen> plain_amount_to_fen(std::string_view text) {
    const std::string number = plain_number(text);
    if (number.empty()) {
        return std::nullopt;
    }
    return text_to_fen(number);
}

std::optional<TaxRate> read_tax_rate(std::string_view text) {
    const std::string number = plain_number(without_percent_sign(text));
    if (number.empty() || number.front() == '-') {
        return std::nullopt;
    }
    TaxRate rate{0, 0, {}};
    bool point = false;
    for (const char c : number) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (point && ++rate.decimals > max_tax_decimals) {
            return std::nullopt;
        }
        rate.scaled = rate.scaled * 10 + (c - '0');
        if (rate.scaled > 100 * 10'000) {  // above 100 %, whatever the decimals
            return std::nullopt;
        }
    }
    std::int64_t unit = 1;  // 10^decimals
    for (int i = 0; i < rate.decimals; ++i) {
        unit *= 10;
    }
    if (rate.scaled > 100 * unit) {
        return std::nullopt;
    }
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
    // Step 1: the extra lines, each a named, exact amount; a line with neither name nor amount
    // is none. A line without a name would print as a blank line that still adds to 合计.
    for (std::size_t i = 0; i < entries.extras.size(); ++i) {
        const ExtraLine& line = entries.extras[i];
        if (is_blank(line.name) && is_blank(line.amount)) {
            continue;
        }
        const std::string item = "附加项目" + std::to_string(i + 1);
        if (is_blank(line.name)) {
            problems.push_back({item + "名称", item + "名称为空：请填写名称，或清空金额。"});
        }
        const std::string field = item + "金额";
        if (is_blank(line.amount)) {
            problems.push_back({field, field + "为空：请填写如 3000 或 -500。"});
            continue;
        }
        const auto amount = plain_amount_to_fen(line.amount);
        if (!amount) {
            problems.push_back(
                {field, field + "“" + line.amount + "”不是数字，请填写如 3000 或 -500。"});
            continue;
        }
        totals.extras.push_back({line.name, *amount});
        totals.subtotal += *amount;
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
        __int128 denominator = 100;  // per cent, then one more 10 for each decimal
        for (int i = 0; i < totals.tax_rate->decimals; ++i) {
            denominator *= 10;
        }
        totals.tax = divide_rounded(static_cast<__int128>(totals.subtotal) * totals.tax_rate->scaled,
                                    denominator);
    }
    totals.payable = totals.subtotal + totals.tax;
    if (!problems.empty()) {
        return totals;  // a payable without the unread amounts would mislead
    }
    // Step 3: nothing below 0 is handed to a customer, nor a figure too large to write in capitals.
    const std::string what = totals.tax_rate ? "含税合计" : "合计";
    if (totals.payable >= fen_limit) {
        problems.push_back({what, what + "达到一万亿元，超出范围：请检查附加项目的金额。"});
        return totals;
    }
    if (totals.payable < 0) {
        problems.push_back({what, what + "为 " + fen_to_text(totals.payable) +
                                      " 元，低于 0：请检查附加项目的金额。"});
        return totals;
    }
    totals.payable_in_capitals = capital_numerals(totals.payable);
    // Step 4: the margin is earned on 合计 before tax; the extras' own costs are not known here.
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
