#include "app/quote/reports/quote_figures.hpp"

#include "engine/quote/money.hpp"

namespace pixtallo::app::quote::reports {

std::array<std::string, quote_figure_names.size()> quote_figure_texts(
    const engine::quote::Quote& quote) {
    return {
        std::to_string(quote.pixels_across) + "×" + std::to_string(quote.pixels_down),
        quote.max_power_watts,
        std::to_string(quote.supplies_to_order),
        std::to_string(quote.total),
        std::to_string(quote.cost),
        engine::quote::fen_to_text(quote.margin),
        quote.margin_rate,
        quote.total_in_capitals,
    };
}

}  // namespace pixtallo::app::quote::reports
