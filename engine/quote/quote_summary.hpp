#pragma once
// The short plain-text summary of a quote that a salesperson pastes into a chat message.

#include <string>

#include "engine/quote/quote.hpp"

namespace pixtallo::engine::quote {

// Lines ended by "\n": the preset's caption, 外框尺寸 and the area, the modules, the resolution,
// and 总价 in figures and in capitals; counts and 总价 with thousands separated.
std::string quote_summary(const Quote& quote);

}  // namespace pixtallo::engine::quote
