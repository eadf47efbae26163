#include "app/quote/reports/quote_figures.hpp"

#include "engine/quote/capital_numerals.hpp"
#include "engine/quote/money.hpp"

namespace pixtallo::app::quote::reports {

void append_quote_figure(std::string& out, const engine::quote::QuoteFigures& figures,
                         std::size_t which) {
    namespace eq = engine::quote;
    switch (which) {
        case 0:
            out += std::to_string(figures.pixels_across);
            out += "×";
            out += std::to_string(figures.pixels_down);
            return;
        case 1:
            out += eq::max_power_watts_text(figures.modules);
            return;
        case 2:
            out += std::to_string(figures.supplies_to_order);
            return;
        case 3:
            out += std::to_string(figures.total);
            return;
        case 4:
            out += std::to_string(figures.cost);
            return;
        case 5:
            out += eq::fen_to_text(figures.margin);
            return;
        case 6:
            out += eq::margin_rate_text(figures.margin, figures.total);
            return;
        case 7:
            eq::append_capital_numerals(out, figures.total);
            return;
        default:
            return;
    }
}

}  // namespace pixtallo::app::quote::reports
