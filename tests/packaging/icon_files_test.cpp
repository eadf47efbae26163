#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ico.hpp"
#include "png.hpp"
#include "svg.hpp"
#include "ui/layout/pictures.hpp"

namespace pixtallo::packaging {
namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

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

// Reads back a zlib stream made of stored blocks, checking each block's header and the trailer.
std::vector<std::uint8_t> inflate_stored(std::span<const std::uint8_t> zlib) {
    EXPECT_EQ(((zlib[0] << 8) | zlib[1]) % 31, 0) << "zlib header check bits";
    std::vector<std::uint8_t> out;
    std::size_t at = 2;
    bool last = false;
    while (!last) {
        last = (zlib[at] & 1) != 0;
        EXPECT_EQ(zlib[at] & 6, 0) << "stored block type";
        const auto length = little_endian(zlib, at + 1, 2);
        EXPECT_EQ(length ^ little_endian(zlib, at + 3, 2), 0xFFFFU);
        out.insert(out.end(), zlib.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   zlib.begin() + static_cast<std::ptrdiff_t>(at + 5 + length));
        at += 5 + length;
    }
    EXPECT_EQ(big_endian_u32(zlib, at), adler32(out));
    EXPECT_EQ(at + 4, zlib.size());
    return out;
}

TEST(Checksums, MatchTheStandardCheckValues) {
    struct Case {
        std::string_view text;
        std::uint32_t crc;
        std::uint32_t adler;
    };
    for (const Case& c : {Case{"", 0, 1}, Case{"123456789", 0xCBF43926, 0x091E01DE},
                          Case{"Wikipedia", 0xADAAC02E, 0x11E60398}}) {
        EXPECT_EQ(crc32(bytes_of(c.text)), c.crc) << c.text;
        EXPECT_EQ(adler32(bytes_of(c.text)), c.adler) << c.text;
    }
}

TEST(ZlibStored, RoundTripsAcrossBlockBoundaries) {
    for (const std::size_t size : std::vector<std::size_t>{0, 1, 65535, 65536, 200000}) {
        std::vector<std::uint8_t> data(size);
        for (std::size_t i = 0; i < size; ++i) {
            data[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        }
        EXPECT_EQ(inflate_stored(zlib_stored(data)), data) << size;
    }
}

TEST(Png, HoldsTheIconsPixelsAsRgbaRows) {
    constexpr int size = 3;
    const std::vector<std::uint32_t> argb = {0x80112233, 0, 0xFFFFFFFF, 1, 2, 3, 4, 5, 0x01020304};
    const std::vector<std::uint8_t> png = encode_png(size, argb);
    ASSERT_EQ(std::vector(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // IHDR, IDAT, IEND in order, each with a correct CRC.
    std::vector<std::string> types;
    std::vector<std::uint8_t> idat;
    std::size_t at = 8;
    while (at < png.size()) {
        const std::uint32_t length = big_endian_u32(png, at);
        const std::span<const std::uint8_t> typed(png.data() + at + 4, length + 4);
        types.emplace_back(typed.begin(), typed.begin() + 4);
        EXPECT_EQ(big_endian_u32(png, at + 8 + length), crc32(typed)) << types.back();
        if (types.back() == "IHDR") {
            EXPECT_EQ(big_endian_u32(typed, 4), 3U);
            EXPECT_EQ(big_endian_u32(typed, 8), 3U);
            EXPECT_EQ(typed[12], 8) << "bit depth";
            EXPECT_EQ(typed[13], 6) << "colour type RGBA";
        }
        if (types.back() == "IDAT") {
            idat.assign(typed.begin() + 4, typed.end());
        }
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    const std::vector<std::uint8_t> raw = inflate_stored(idat);
    ASSERT_EQ(raw.size(), 3U * (1 + 3 * 4));
    EXPECT_EQ(raw[0], 0) << "filter None";
    EXPECT_EQ(std::vector(raw.begin() + 1, raw.begin() + 5),
              (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x80}));
    EXPECT_EQ(std::vector(raw.end() - 4, raw.end()),
              (std::vector<std::uint8_t>{0x02, 0x03, 0x04, 0x01}));
}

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
