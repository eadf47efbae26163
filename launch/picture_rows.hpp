#pragma once
// Where a browser's screenshot may be cut: the rows of the sheet and a margin, without the empty
// band below. The same for every way of decoding the picture.

#include <cstddef>
#include <cstdint>

namespace pixtallo::launch {

// Rows kept below the last row that shows anything, so the sheet's edge does not touch the
// picture's.
inline constexpr int picture_bottom_margin_px = 32;

// The number of rows to keep of `height` rows of pixels, the first at `first_row`, each
// `stride` bytes after the one before and `row_bytes` long, of `pixel_bytes`-byte pixels. The
// background is the colour of the bottom row (which must be of one colour: otherwise the
// height), the content ends at the last row holding any other colour, and
// `picture_bottom_margin_px` rows of background are kept below it. `height` is at least 1.
std::uint32_t picture_rows_to_keep(const unsigned char* first_row, std::size_t stride,
                                   std::size_t row_bytes, std::size_t pixel_bytes,
                                   std::uint32_t height);

}  // namespace pixtallo::launch
