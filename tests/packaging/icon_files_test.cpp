#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>
#include <vector>
#include <zlib.h>

#include "ico.hpp"
#include "png.hpp"
#include "svg.hpp"
#include "ui/layout/pictures.hpp"

namespace pixtallo::packaging {
namespace {

std::uint32_t big_endian_u32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

std::uint32_t little_endian(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// A PNG file read back: its header fields and its pixels as 0xAARRGGBB.
struct DecodedPng {
    std::vector<std::string> chunk_types;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bit_depth = 0;
    int colour_type = 0;
    std::vector<std::uint32_t> argb;
};

// Walks the chunks, checking each CRC with zlib's crc32, and inflates IDAT with zlib's
// uncompress (which checks the stream's Adler-32). Each row must use filter None.
DecodedPng decode_png(std::span<const std::uint8_t> png) {
    DecodedPng decoded;
    EXPECT_EQ(std::vector(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    std::vector<std::uint8_t> idat;
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = big_endian_u32(png, at);
        const std::span<const std::uint8_t> typed = png.subspan(at + 4, length + 4);
        const std::string& type =
            decoded.chunk_types.emplace_back(typed.begin(), typed.begin() + 4);
        EXPECT_EQ(big_endian_u32(png, at + 8 + length),
                  ::crc32(::crc32(0, nullptr, 0), typed.data(), static_cast<uInt>(typed.size())))
            << type;
        if (type == "IHDR") {
            decoded.width = big_endian_u32(typed, 4);
            decoded.height = big_endian_u32(typed, 8);
            decoded.bit_depth = typed[12];
            decoded.colour_type = typed[13];
        }
        if (type == "IDAT") {
            idat.insert(idat.end(), typed.begin() + 4, typed.end());
        }
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    const std::size_t row_bytes = 1 + 4 * std::size_t{decoded.width};
    std::vector<std::uint8_t> rows(row_bytes * decoded.height);
    uLongf rows_size = static_cast<uLongf>(rows.size());
    EXPECT_EQ(::uncompress(rows.data(), &rows_size, idat.data(), static_cast<uLong>(idat.size())),
              Z_OK);
    EXPECT_EQ(rows_size, rows.size());
    for (std::size_t row = 0; row < rows.size(); row += row_bytes) {
        EXPECT_EQ(rows[row], 0) << "filter None";
        for (std::size_t p = row + 1; p < row + row_bytes; p += 4) {
            decoded.argb.push_back(std::uint32_t{rows[p + 3]} << 24 | std::uint32_t{rows[p]} << 16 |
                                   std::uint32_t{rows[p + 1]} << 8 | rows[p + 2]);
        }
    }
    return decoded;
}

TEST(Png, HoldsTheIconsPixelsAsRgbaRows) {
    const std::vector<std::uint32_t> argb = {0x80112233, 0, 0xFFFFFFFF, 1, 2, 3, 4, 5, 0x01020304};
    const DecodedPng png = decode_png(encode_png(3, argb));
    EXPECT_EQ(png.chunk_types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    EXPECT_EQ(png.width, 3U);
    EXPECT_EQ(png.height, 3U);
    EXPECT_EQ(png.bit_depth, 8);
    EXPECT_EQ(png.colour_type, 6) << "RGBA";
    EXPECT_EQ(png.argb, argb);
}

struct IconPngCase {
    int size;
    std::size_t at_most_one_in;  // the file's largest share of its raw rows
};

void PrintTo(const IconPngCase& c, std::ostream* os) {
    *os << c.size << " px, at most 1/" << c.at_most_one_in;
}

class IconPng : public testing::TestWithParam<IconPngCase> {};

// The flat colours deflate to a small fraction of the rows; the 256 px image goes into the
// Windows programs' .ico, where stored rows once cost 256 KB.
TEST_P(IconPng, IsCompressedAndDecodesToTheDrawnPixels) {
    const int size = GetParam().size;
    const std::vector<std::uint32_t> pixels = ui::draw_icon(size);
    const std::vector<std::uint8_t> png = encode_png(size, pixels);
    const auto side = static_cast<std::size_t>(size);
    EXPECT_LE(png.size(), side * (1 + 4 * side) / GetParam().at_most_one_in) << png.size();
    EXPECT_EQ(decode_png(png).argb, pixels);
}

INSTANTIATE_TEST_SUITE_P(EachInstalledSize, IconPng,
                         testing::Values(IconPngCase{16, 4}, IconPngCase{24, 8},
                                         IconPngCase{32, 16}, IconPngCase{48, 16},
                                         IconPngCase{64, 32}, IconPngCase{128, 64},
                                         IconPngCase{256, 64}),
                         [](const auto& test_case) {
                             return "Size" + std::to_string(test_case.param.size);
                         });

TEST(Ico, DirectoryPointsAtEachPng) {
    const std::vector<IcoImage> images = {{16, {1, 2, 3}}, {256, {4, 5}}};
    const std::vector<std::uint8_t> ico = encode_ico(images);
    EXPECT_EQ(little_endian(ico, 0, 2), 0U);
    EXPECT_EQ(little_endian(ico, 2, 2), 1U) << "type icon";
    EXPECT_EQ(little_endian(ico, 4, 2), 2U);
    struct Entry {
        std::uint8_t side;
        std::uint32_t size;
        std::uint32_t offset;
    };
    const Entry expected[] = {{16, 3, 38}, {0, 2, 41}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(ico[entry], expected[i].side);
        EXPECT_EQ(ico[entry + 1], expected[i].side);
        EXPECT_EQ(little_endian(ico, entry + 6, 2), 32U) << "bits per pixel";
        EXPECT_EQ(little_endian(ico, entry + 8, 4), expected[i].size);
        EXPECT_EQ(little_endian(ico, entry + 12, 4), expected[i].offset);
    }
    EXPECT_EQ(std::vector(ico.begin() + 38, ico.end()), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
}

TEST(IconSizes, AllFollowTheWindowIconsDesign) {
    const auto& window = ui::window_icon_argb();
    EXPECT_EQ(ui::draw_icon(ui::icon_size), std::vector(window.begin(), window.end()));
    for (const int size : {16, 24, 48, 64, 128, 256}) {
        const std::vector<std::uint32_t> pixels = ui::draw_icon(size);
        auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * size + x)]; };
        EXPECT_EQ(at(0, 0), 0U) << size << ": corners are transparent";
        EXPECT_EQ(at(size - 1, size - 1), 0U) << size;
        EXPECT_EQ(at(size / 2, 0), ui::icon_frame_colour) << size << ": the frame";
        // The first and last LED's centres, at 5 and 26 units of 32 from the top left.
        EXPECT_EQ(at(5 * size / 32, 5 * size / 32), ui::icon_led_colour(0, 0)) << size;
        EXPECT_EQ(at(26 * size / 32, 26 * size / 32), ui::icon_led_colour(3, 3)) << size;
    }
}

TEST(IconSvg, DrawsTheFrameAndEveryLed) {
    const std::string svg = icon_svg();
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_NE(svg.find("fill=\"#1C1F2A\""), std::string::npos);
    std::size_t circles = 0;
    for (std::size_t at = svg.find("<circle"); at != std::string::npos;
         at = svg.find("<circle", at + 1)) {
        ++circles;
    }
    EXPECT_EQ(circles, 16U);
    EXPECT_NE(svg.find("<circle cx=\"26\" cy=\"26\" r=\"2.5\" fill=\"#3C6EFF\"/>"),
              std::string::npos);
}

}  // namespace
}  // namespace pixtallo::packaging
