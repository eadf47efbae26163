#pragma once
// The customer quote's figures as the command line writes them, in one order for every format.

#include <array>
#include <string>
#include <string_view>

#include "engine/quote/quote.hpp"

namespace pixtallo::app::quote::reports {

struct QuoteFigureName {
    std::string_view name;  // the JSON member's and the CSV column's name
    bool in_csv;            // the amounts in fen are for scripts; a spreadsheet has 毛利 in yuan
};

inline constexpr std::array<QuoteFigureName, 8> quote_figure_names = {{
    {"分辨率", true},
    {"最大功率瓦", true},
    {"电源订货数", true},
    {"总价分", false},
    {"成本分", false},
    {"毛利", true},
    {"毛利率", true},
    {"总价大写", true},
}};

// The figures' texts, in the order of quote_figure_names.
std::array<std::string, quote_figure_names.size()> quote_figure_texts(
    const engine::quote::Quote& quote);

}  // namespace pixtallo::app::quote::reports
