#pragma once
// The screen's outer size in one wording for every text a person reads: the sheets, the clipboard
// summary and the command line's report.

#include <string>
#include <string_view>

namespace pixtallo::documents {

inline constexpr std::string_view outer_size_label = "外框尺寸";

// "5.2 × 2.16 米": width by height in metres, as the result fields show them.
std::string outer_size_text(std::string_view width, std::string_view height);

}  // namespace pixtallo::documents
