#include "launch/picture_trim.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>
#include <zlib.h>

#include "launch/picture_rows.hpp"

namespace pixtallo::launch {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
// Larger pictures are left alone rather than decoded: 6000 CSS pixels at twice the scale, a page
// wide, is well within this.
constexpr std::size_t max_pixel_bytes = std::size_t{1} << 30;
// Deflate makes at most about 1032 bytes of one; a header promising more than that of its data
// is refused before the pixels' memory is taken.
constexpr std::size_t max_inflation = 1032;

std::uint32_t big_endian_u32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void put_u32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t channels = 0;  // 3 for RGB, 4 for RGBA
    std::string header;        // IHDR's data, written back but for the height
    Bytes filtered;            // the inflated IDAT: each row its filter byte, then its pixels

    std::size_t row_bytes() const { return static_cast<std::size_t>(width) * channels; }
};

// The chunks, with their lengths checked against the file's; none unless the picture is one
// this can cut.
std::optional<Picture> read_chunks(std::string_view png, std::string& compressed) {
    if (!png.starts_with(signature)) {
        return std::nullopt;
    }
    Picture picture;
    for (std::size_t at = signature.size(); at + 12 <= png.size();) {
        const std::uint32_t length = big_endian_u32(png, at);
        if (length > png.size() - at - 12) {
            return std::nullopt;
        }
        const std::string_view type = png.substr(at + 4, 4);
        const std::string_view data = png.substr(at + 8, length);
        // IHDR comes first, and only there.
        if ((type == "IHDR") != (at == signature.size())) {
            return std::nullopt;
        }
        if (type == "IHDR") {
            // Bit depth 8, colour type 2 (RGB) or 6 (RGBA), deflate, adaptive filters, and
            // interlace method 0 (none).
            if (length != 13 || data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[10] != 0 ||
                data[11] != 0 || data[12] != 0) {
                return std::nullopt;
            }
            picture.width = big_endian_u32(data, 0);
            picture.height = big_endian_u32(data, 4);
            picture.channels = data[9] == 2 ? 3 : 4;
            picture.header = std::string(data);
        } else if (type == "IDAT") {
            compressed += data;
        } else if (type == "IEND") {
            break;
        }
        at += 12 + std::size_t{length};
    }
    if (picture.header.empty() || picture.width == 0 || picture.height == 0 ||
        (picture.row_bytes() + 1) > max_pixel_bytes / picture.height ||
        (picture.row_bytes() + 1) * picture.height / max_inflation > compressed.size()) {
        return std::nullopt;
    }
    return picture;
}

// Exactly the bytes the header promises, or nothing.
bool inflate_exactly(std::string_view compressed, Bytes& out) {
    z_stream stream{};
    if (::inflateInit(&stream) != Z_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = ::inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.avail_out == 0;
    ::inflateEnd(&stream);
    return whole;
}

unsigned char paeth(int left, int up, int up_left) {
    const int estimate = left + up - up_left;
    const int to_left = std::abs(estimate - left);
    const int to_up = std::abs(estimate - up);
    const int to_up_left = std::abs(estimate - up_left);
    if (to_left <= to_up && to_left <= to_up_left) {
        return static_cast<unsigned char>(left);
    }
    return static_cast<unsigned char>(to_up <= to_up_left ? up : up_left);
}

// Undoes each row's filter in place, leaving the filter bytes as they were; false for an unknown
// filter.
bool unfilter(Picture& picture) {
    const std::size_t stride = picture.row_bytes() + 1;
    const std::size_t pixel = picture.channels;
    for (std::size_t y = 0; y < picture.height; ++y) {
        unsigned char* row = picture.filtered.data() + y * stride + 1;
        const unsigned char* above = y == 0 ? nullptr : row - stride;
        const unsigned char filter = row[-1];
        for (std::size_t x = 0; x < picture.row_bytes(); ++x) {
            const int left = x >= pixel ? row[x - pixel] : 0;
            const int up = above != nullptr ? above[x] : 0;
            const int up_left = above != nullptr && x >= pixel ? above[x - pixel] : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    predicted = left;
                    break;
                case 2:
                    predicted = up;
                    break;
                case 3:
                    predicted = (left + up) / 2;
                    break;
                case 4:
                    predicted = paeth(left, up, up_left);
                    break;
                default:
                    return false;
            }
            row[x] = static_cast<unsigned char>(row[x] + predicted);
        }
    }
    return true;
}

void put_chunk(std::string& out, std::string_view type, std::string_view data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typed_from = out.size();
    out += type;
    out += data;
    // The CRC covers the type and the data, not the length.
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + typed_from);
    put_u32(out, static_cast<std::uint32_t>(::crc32(::crc32(0, nullptr, 0), typed,
                                                    static_cast<uInt>(out.size() - typed_from))));
}

// The first `height` rows, each with filter 0, as one IDAT; empty if zlib fails.
std::string encode(Picture& picture, std::uint32_t height) {
    const std::size_t stride = picture.row_bytes() + 1;
    for (std::size_t y = 0; y < height; ++y) {
        picture.filtered[y * stride] = 0;
    }
    const auto raw_size = static_cast<uLong>(stride * height);
    uLongf length = ::compressBound(raw_size);
    std::string compressed(length, '\0');
    if (::compress2(reinterpret_cast<Bytef*>(compressed.data()), &length, picture.filtered.data(),
                    raw_size, Z_DEFAULT_COMPRESSION) != Z_OK) {
        return {};
    }
    compressed.resize(length);
    std::string header = picture.header;
    header.replace(4, 4, [&] {
        std::string bytes;
        put_u32(bytes, height);
        return bytes;
    }());
    std::string out(signature);
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", compressed);
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace

std::string trim_picture(std::string_view png) {
    std::string compressed;
    std::optional<Picture> picture = read_chunks(png, compressed);
    if (!picture) {
        return std::string(png);
    }
    picture->filtered.resize((picture->row_bytes() + 1) * picture->height);
    if (!inflate_exactly(compressed, picture->filtered) || !unfilter(*picture)) {
        return std::string(png);
    }
    const std::uint32_t height =
        picture_rows_to_keep(picture->filtered.data() + 1, picture->row_bytes() + 1,
                             picture->row_bytes(), picture->channels, picture->height);
    if (height == picture->height) {
        return std::string(png);
    }
    std::string trimmed = encode(*picture, height);
    return trimmed.empty() ? std::string(png) : trimmed;
}

}  // namespace pixtallo::launch
