#pragma once
// A Windows icon file whose images are PNG files, as Windows Vista and later read them.

#include <cstdint>
#include <span>
#include <vector>

namespace pixtallo::packaging {

struct IcoImage {
    int size;                       // width and height in pixels, 1 to 256
    std::vector<std::uint8_t> png;  // the image as a PNG file
};

std::vector<std::uint8_t> encode_ico(std::span<const IcoImage> images);

}  // namespace pixtallo::packaging
