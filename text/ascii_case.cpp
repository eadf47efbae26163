/*
 * Compares two strings byte by byte, folding only A-Z to lowercase before each comparison.
 */
#include "text/ascii_case.hpp"

#include <algorithm>

namespace pixtallo::text {
namespace {

char ascii_lower(char c) noexcept {
    // Adding 'a' - 'A' moves an uppercase letter to its lowercase form; other bytes pass
    // unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) noexcept {
    return std::ranges::equal(a, b,
                              [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

}  // namespace pixtallo::text
