#pragma once
// A browser's screenshot is as tall as the window it was taken in; the sheet is usually shorter.
// This cuts the empty band below it.

#include <string>
#include <string_view>

namespace pixtallo::launch {

// `png` with the rows below the content cut off, as picture_rows_to_keep says. Any picture that
// cannot be decoded, or with nothing to cut, is returned as it is. With zlib (picture_trim.cpp):
// only 8-bit RGB or RGBA pictures that are not interlaced are cut, and the result holds IHDR,
// one IDAT and IEND. On Windows the system's own codecs (WIC) decode and write it, so the
// window carries no codec of its own.
std::string trim_picture(std::string_view png);

}  // namespace pixtallo::launch
