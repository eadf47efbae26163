#include "engine/quote/tax_rate_question.hpp"

#include "engine/quote/totals.hpp"

namespace pixtallo::engine::quote {

std::optional<std::string> tax_rate_question(std::string_view typed) {
    const std::optional<TaxRate> rate = read_tax_rate(typed);
    if (!rate || rate->scaled == 0) {
        return std::nullopt;
    }
    std::int64_t unit = 1;  // 1 % in the rate's scale
    for (int i = 0; i < rate->decimals; ++i) {
        unit *= 10;
    }
    if (rate->scaled >= unit) {
        return std::nullopt;
    }
    std::string digits = std::to_string(rate->scaled);
    // The same digits a hundred times larger: the point two places to the right.
    const int point = rate->decimals - 2;  // decimals left after the shift; below 0 adds zeros
    if (point <= 0) {
        digits.append(static_cast<std::size_t>(-point), '0');
    } else {
        const auto places = static_cast<std::size_t>(point);
        if (digits.size() <= places) {
            digits.insert(0, places + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - places, ".");
    }
    // Below 100 with at most two decimals, so it reads; printed as a rate prints.
    const TaxRate meant = read_tax_rate(digits).value();
    return "税率 " + rate->text + "% 是否应为 " + meant.text + "%？";
}

}  // namespace pixtallo::engine::quote
