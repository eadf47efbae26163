#pragma once
// UTF-8 to UTF-16 and back, for the edges whose text calls take UTF-16.

#include <string>
#include <string_view>

namespace pixtallo::text {

// Every character of `text` in UTF-16; an invalid byte becomes U+FFFD.
std::u16string utf8_to_utf16(std::string_view text);

// Every character of `text` in UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::u16string_view text);

}  // namespace pixtallo::text
