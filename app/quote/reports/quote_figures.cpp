/*
 * Writes one customer-quote figure chosen by its position in quote_figure_names. Cases 0 to 7
 * follow that array's order, so reordering the array means reordering the cases too.
 */
#include "app/quote/reports/quote_figures.hpp"

#include <charconv>
#include <cstdint>

#include "engine/quote/capital_numerals.hpp"
#include "engine/quote/money.hpp"

namespace pixtallo::app::quote::reports {
namespace {

// A whole number in decimal, without a temporary string: a batch writes three on every row.
void append_integer(std::string& out, std::int64_t value) {
    char digits[20];
    // Twenty chars fit any int64: the most negative value, -9223372036854775808, is 19 digits plus
    // the sign.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

void append_quote_figure(std::string& out, const engine::quote::QuoteFigures& figures,
                         std::size_t which) {
    namespace eq = engine::quote;
    switch (which) {
        case 0:
            append_integer(out, figures.pixels_across);
            // Pixels 1920 and 1080 give "1920×1080"; the × is a multibyte UTF-8 character.
            out += "×";
            append_integer(out, figures.pixels_down);
            return;
        case 1:
            if (figures.max_power) {  // empty for a product without 功率
                eq::append_max_power_watts(out, *figures.max_power);
            }
            return;
        case 2:
            append_integer(out, figures.supplies_to_order);
            return;
        case 3:
            append_integer(out, figures.total);
            return;
        case 4:
            append_integer(out, figures.cost);
            return;
        case 5:
            eq::append_fen_text(out, figures.margin);
            return;
        case 6:
            // The rate is derived from the margin over the total.
            eq::append_margin_rate(out, figures.margin, figures.total);
            return;
        case 7:
            eq::append_capital_numerals(out, figures.total);
            return;
        // A position past the array writes nothing.
        default:
            return;
    }
}

}  // namespace pixtallo::app::quote::reports
