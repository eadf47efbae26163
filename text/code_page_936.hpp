#pragma once
// Lengths as the system counts them where it counts text in bytes of code page 936.

#include <cstddef>
#include <string_view>

namespace pixtallo::text {

// The UTF-8 text's length in bytes of code page 936: one for each ASCII character, two for any
// other character and for each invalid byte.
std::size_t code_page_936_length(std::string_view text) noexcept;

}  // namespace pixtallo::text
