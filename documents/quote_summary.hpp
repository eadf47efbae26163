#pragma once
// The short plain-text summary of a quote that a salesperson pastes into a chat message.

#include <string>

#include "engine/quote/quote.hpp"

namespace pixtallo::documents {

// Lines ended by "\n": the preset's caption, 外框尺寸 and the area, the modules, the resolution,
// and 总价 in figures and in capitals; counts and 总价 with thousands separated.
std::string quote_summary(const engine::quote::Quote& quote);

}  // namespace pixtallo::documents
