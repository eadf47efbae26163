#include "ico.hpp"

namespace pixtallo::packaging {
namespace {

void put_u16(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::size_t value) {
    put_u16(out, value & 0xFFFFU);
    put_u16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> encode_ico(std::span<const IcoImage> images) {
    constexpr std::size_t header_size = 6;
    constexpr std::size_t entry_size = 16;
    std::vector<std::uint8_t> out;
    put_u16(out, 0);  // reserved
    put_u16(out, 1);  // type: icon
    put_u16(out, images.size());
    std::size_t offset = header_size + entry_size * images.size();
    for (const IcoImage& image : images) {
        // 256 is written as 0 in the one-byte width and height.
        const auto side = static_cast<std::uint8_t>(image.size == 256 ? 0 : image.size);
        out.insert(out.end(), {side, side, 0, 0});  // no palette, reserved
        put_u16(out, 1);                            // colour planes
        put_u16(out, 32);                           // bits per pixel
        put_u32(out, image.png.size());
        put_u32(out, offset);
        offset += image.png.size();
    }
    for (const IcoImage& image : images) {
        out.insert(out.end(), image.png.begin(), image.png.end());
    }
    return out;
}

}  // namespace pixtallo::packaging
