#pragma once
// The customer quote's figures as the command line writes them, in one order for every format.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/quote/quote_figures.hpp"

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

// Appends the text of figure `which` (a position in quote_figure_names). No figure holds a comma,
// a quote or a line break, so each is a CSV cell as it stands.
void append_quote_figure(std::string& out, const engine::quote::QuoteFigures& figures,
                         std::size_t which);

}  // namespace pixtallo::app::quote::reports
