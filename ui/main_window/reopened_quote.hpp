#pragma once
// A kept sheet's quote read back from the block every sheet carries: its screens quoted again,
// its buyer, lines and tax rate, and its number, for the window to load and revise.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/job.hpp"

namespace pixtallo::ui {

struct ReopenedQuote {
    std::string number;  // the sheet's own number; empty for a project file
    std::vector<engine::quote::Screen> screens;
    engine::quote::BuyerEntries buyer;
};

// The quote in a kept sheet's bytes (or a project file's), each screen quoted again by its own
// preset or product, the products the sheet carries standing in for any since deleted. What the
// user must be told when it cannot be reloaded: a sheet of an older version with no block, a
// block damaged or edited by hand, or one whose screens no longer give a quote.
std::variant<ReopenedQuote, std::string> reopened_quote(std::string_view bytes);

}  // namespace pixtallo::ui
