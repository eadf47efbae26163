#include "png.hpp"

#include <stdexcept>
#include <string_view>
#include <zlib.h>

namespace pixtallo::packaging {
namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void put_chunk(std::vector<std::uint8_t>& out, std::string_view type,
               std::span<const std::uint8_t> data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typed_from = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data, not the length.
    const std::span<const std::uint8_t> typed = std::span(out).subspan(typed_from);
    put_u32(out, static_cast<std::uint32_t>(::crc32(::crc32(0, nullptr, 0), typed.data(),
                                                    static_cast<uInt>(typed.size()))));
}

// The zlib stream PNG's IDAT holds. Flat icon colours compress best unfiltered and at level 9.
std::vector<std::uint8_t> deflate_best(std::span<const std::uint8_t> bytes) {
    uLongf length = ::compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(length);
    if (::compress2(out.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()),
                    Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib cannot compress the icon's pixels");
    }
    out.resize(length);
    return out;
}

}  // namespace

std::vector<std::uint8_t> encode_png(int size, std::span<const std::uint32_t> argb) {
    const auto side = static_cast<std::size_t>(size);
    std::vector<std::uint8_t> raw;
    raw.reserve(side * (1 + 4 * side));
    for (std::size_t y = 0; y < side; ++y) {
        raw.push_back(0);  // filter type None
        for (std::size_t x = 0; x < side; ++x) {
            const std::uint32_t pixel = argb[y * side + x];
            raw.insert(
                raw.end(),
                {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                 static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)});
        }
    }
    std::vector<std::uint8_t> header;
    put_u32(header, static_cast<std::uint32_t>(size));
    put_u32(header, static_cast<std::uint32_t>(size));
    // Bit depth 8, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", deflate_best(raw));
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace pixtallo::packaging
