#pragma once
// A minimal PNG writer: 8-bit RGBA, no filtering, zlib with stored (uncompressed) blocks. No
// time or text chunks, so the same pixels always give the same bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace pixtallo::packaging {

// CRC-32 as PNG chunks use it (ISO 3309, reflected, polynomial 0xEDB88320).
std::uint32_t crc32(std::span<const std::uint8_t> bytes) noexcept;

// Adler-32 as the zlib stream ends with it.
std::uint32_t adler32(std::span<const std::uint8_t> bytes) noexcept;

// A zlib stream holding `bytes` in stored deflate blocks (at most 65535 bytes each).
std::vector<std::uint8_t> zlib_stored(std::span<const std::uint8_t> bytes);

// A PNG file of `size` x `size` pixels, each 0xAARRGGBB with straight alpha, row by row.
std::vector<std::uint8_t> encode_png(int size, std::span<const std::uint32_t> argb);

}  // namespace pixtallo::packaging
