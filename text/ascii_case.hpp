#pragma once
// Comparing names the way users type them: ASCII letters in either case.

#include <string_view>

namespace pixtallo::text {

// True when `a` and `b` have the same bytes once A-Z are taken as a-z; every other byte (UTF-8
// included) must match exactly.
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) noexcept;

}  // namespace pixtallo::text
