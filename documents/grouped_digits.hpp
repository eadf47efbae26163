#pragma once
// Counts as people read them on paper: thousands separated by commas. Never for a text a script or
// a spreadsheet reads back as a number (CSV, JSON, the log).

#include <cstdint>
#include <string>
#include <string_view>

namespace pixtallo::documents {

// "213281250" -> "213,281,250", "-2437.5" -> "-2,437.5", "208" -> "208": the whole part of a plain
// decimal text (an optional '-', digits, an optional '.' and digits) grouped by thousands. Any
// other text ("1.2e+10", "2 × 5.12", "") comes back as it is.
std::string grouped_digits(std::string_view number);

// The same for a count: 213281250 -> "213,281,250".
std::string grouped_count(std::int64_t count);

}  // namespace pixtallo::documents
