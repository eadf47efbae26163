#include "launch/picture_rows.hpp"

#include <algorithm>

namespace pixtallo::launch {

std::uint32_t picture_rows_to_keep(const unsigned char* first_row, std::size_t stride,
                                   std::size_t row_bytes, std::size_t pixel_bytes,
                                   std::uint32_t height) {
    auto row = [&](std::size_t y) { return first_row + y * stride; };
    const unsigned char* background = row(height - 1);
    auto is_background = [&](const unsigned char* pixels) {
        for (std::size_t x = 0; x < row_bytes; x += pixel_bytes) {
            if (!std::equal(pixels + x, pixels + x + pixel_bytes, background)) {
                return false;
            }
        }
        return true;
    };
    // A bottom row of several colours is content reaching the window's edge.
    if (!is_background(background)) {
        return height;
    }
    std::size_t last = height - 1;
    while (last > 0 && is_background(row(last - 1))) {
        --last;
    }
    // `last` is now the first row of the band; a picture of one colour keeps only the margin.
    const std::size_t kept = std::max<std::size_t>(1, last + picture_bottom_margin_px);
    return static_cast<std::uint32_t>(std::min<std::size_t>(kept, height));
}

}  // namespace pixtallo::launch
