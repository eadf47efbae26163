#pragma once
// The short plain-text summary of a quote that a salesperson pastes into a chat message.

#include <string>

#include "engine/quote/quote.hpp"

namespace pixtallo::engine::quote {

// Lines ended by "\n": the preset's caption, the outer size and area, the modules, the
// resolution, and 总价 in figures (thousands separated) and in capitals.
std::string quote_summary(const Quote& quote);

}  // namespace pixtallo::engine::quote
