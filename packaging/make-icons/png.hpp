#pragma once
// A minimal PNG writer: 8-bit RGBA, filter None on every row, the pixels deflated by zlib at its
// best compression. No time or text chunks, so the same pixels always give the same bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace pixtallo::packaging {

// A PNG file of `size` x `size` pixels, each 0xAARRGGBB with straight alpha, row by row.
// Throws std::runtime_error if zlib fails.
std::vector<std::uint8_t> encode_png(int size, std::span<const std::uint32_t> argb);

}  // namespace pixtallo::packaging
