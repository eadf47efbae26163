#pragma once
// Cutting UTF-8 text at a separator without cutting a character in two.

#include <string_view>
#include <vector>

namespace pixtallo::text {

// Cuts `text` at every `separator` that begins at a character boundary. Every cut yields a
// piece, empty ones included; the bytes after the last cut only when there are some. The pieces
// view `text`; `separator` is not empty.
std::vector<std::string_view> split_at_characters(std::string_view text,
                                                  std::string_view separator);

}  // namespace pixtallo::text
