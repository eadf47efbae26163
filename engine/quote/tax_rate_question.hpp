#pragma once
// A rate typed as a fraction where a percentage is asked for ("0.13" for 13 %) is taken at its
// word by make_totals; before a sheet is made with it, the user is asked whether it was meant.

#include <optional>
#include <string>
#include <string_view>

namespace pixtallo::engine::quote {

// For a rate that reads above 0 and below 1 percent, the question to ask: "税率 0.13% 是否应为
// 13%？". None for any other text, a blank one or one that does not read included.
std::optional<std::string> tax_rate_question(std::string_view typed);

}  // namespace pixtallo::engine::quote
