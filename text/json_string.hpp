#pragma once
// JSON string literals, for every JSON the system writes.

#include <string>
#include <string_view>

namespace pixtallo::text {

// Appends `text` as a JSON string literal: kept as is except for the quote, the backslash and the
// control characters below U+0020, which are escaped, and any byte that is not valid UTF-8, which
// becomes U+FFFD so that the literal is always valid JSON.
void append_json_string(std::string& out, std::string_view text);

}  // namespace pixtallo::text
