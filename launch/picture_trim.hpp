#pragma once
// A browser's screenshot is as tall as the window it was taken in; the sheet is usually shorter.
// This cuts the empty band below it.

#include <string>
#include <string_view>

namespace pixtallo::launch {

// Rows kept below the last row that shows anything, so the sheet's edge does not touch the
// picture's.
inline constexpr int picture_bottom_margin_px = 32;

// `png` with the rows below the content cut off: the background is the colour of the bottom row
// (which must be of one colour), the content ends at the last row holding any other colour, and
// `picture_bottom_margin_px` rows of background are kept below it. Only 8-bit RGB or RGBA
// pictures that are not interlaced are cut; any other picture, one that cannot be decoded, or
// one with nothing to cut is returned as it is. The result holds IHDR, one IDAT and IEND.
std::string trim_picture(std::string_view png);

}  // namespace pixtallo::launch
