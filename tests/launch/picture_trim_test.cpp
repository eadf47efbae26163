#include "launch/picture_trim.hpp"
#include "launch/picture_rows.hpp"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

#include "tests/test_names.hpp"

namespace pixtallo::launch {
namespace {

using Pixels = std::vector<unsigned char>;  // rows of channel bytes, no filter bytes

struct Image {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 3;
    Pixels pixels;
};

void put_u32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

std::uint32_t get_u32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

void put_chunk(std::string& out, const std::string& type, const std::string& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    put_u32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                  static_cast<uInt>(typed.size()))));
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A PNG as a browser may write one: every row filtered with `filter` (0 to 4), the deflated
// pixels split over IDAT chunks of at most `idat_size` bytes.
std::string encode(const Image& image, int filter, std::size_t idat_size = 1 << 20,
                   int bit_depth = 8, int interlace = 0) {
    const std::size_t row = image.width * static_cast<std::size_t>(image.channels);
    const auto bpp = static_cast<std::size_t>(image.channels);
    std::string raw;
    for (std::size_t y = 0; y < image.height; ++y) {
        raw += static_cast<char>(filter);
        const unsigned char* line = image.pixels.data() + y * row;
        const unsigned char* above = y > 0 ? line - row : nullptr;
        for (std::size_t x = 0; x < row; ++x) {
            const int a = x >= bpp ? line[x - bpp] : 0;
            const int b = above ? above[x] : 0;
            const int c = above && x >= bpp ? above[x - bpp] : 0;
            const int predicted[] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
            raw += static_cast<char>((line[x] - predicted[filter]) & 0xFF);
        }
    }
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    std::string deflated(length, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &length,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6);
    deflated.resize(length);

    std::string header;
    put_u32(header, image.width);
    put_u32(header, image.height);
    header += {static_cast<char>(bit_depth), static_cast<char>(image.channels == 3 ? 2 : 6), 0, 0,
               static_cast<char>(interlace)};
    std::string out = "\x89PNG\r\n\x1a\n";
    put_chunk(out, "IHDR", header);
    put_chunk(out, "sRGB", std::string(1, '\0'));
    for (std::size_t at = 0; at < deflated.size(); at += idat_size) {
        put_chunk(out, "IDAT", deflated.substr(at, idat_size));
    }
    put_chunk(out, "IEND", "");
    return out;
}

// Reads back what trim_picture writes: IHDR, one IDAT of unfiltered rows, IEND, every CRC right.
Image decode_unfiltered(const std::string& png) {
    Image image;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    std::vector<std::string> types;
    std::string idat;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = get_u32(png, at);
        const std::string typed = png.substr(at + 4, 4 + length);
        EXPECT_EQ(get_u32(png, at + 8 + length),
                  crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                        static_cast<uInt>(typed.size())));
        types.push_back(typed.substr(0, 4));
        if (types.back() == "IHDR") {
            image.width = get_u32(typed, 4);
            image.height = get_u32(typed, 8);
            image.channels = typed[13] == 2 ? 3 : 4;
        } else if (types.back() == "IDAT") {
            idat += typed.substr(4);
        }
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    const std::size_t row = image.width * static_cast<std::size_t>(image.channels);
    std::string raw((row + 1) * image.height, '\0');
    uLongf length = static_cast<uLongf>(raw.size());
    EXPECT_EQ(
        uncompress(reinterpret_cast<Bytef*>(raw.data()), &length,
                   reinterpret_cast<const Bytef*>(idat.data()), static_cast<uLong>(idat.size())),
        Z_OK);
    for (std::size_t y = 0; y < image.height; ++y) {
        EXPECT_EQ(raw[y * (row + 1)], 0) << "row " << y << " is filtered";
        image.pixels.insert(image.pixels.end(), raw.begin() + static_cast<long>(y * (row + 1) + 1),
                            raw.begin() + static_cast<long>((y + 1) * (row + 1)));
    }
    return image;
}

// A sheet as the screenshot shows it: `content` rows of varied colours (a white page with text
// in it, its shadow fading out), then grey to the bottom, optionally with one dot of ink in
// row `dot_row`.
Image sheet_on_grey(std::uint32_t width, std::uint32_t height, std::uint32_t content, int channels,
                    std::uint32_t dot_row = 0) {
    Image image{width, height, channels, {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const bool sheet = y < content;
            const auto ink = static_cast<unsigned char>((x * 37 + y * 11) % 251);
            const unsigned char value = sheet ? ink : 0xD9;
            const bool dot = dot_row != 0 && y == dot_row && x == width / 2;
            for (int c = 0; c < channels; ++c) {
                image.pixels.push_back(c == 3 ? 0xFF : dot ? 0x11 : value);
            }
        }
    }
    return image;
}

Pixels first_rows(const Image& image, std::uint32_t rows) {
    const std::size_t row = image.width * static_cast<std::size_t>(image.channels);
    return {image.pixels.begin(), image.pixels.begin() + static_cast<long>(row * rows)};
}

struct CutCase {
    std::string name;
    Image image;
    int filter;
    std::size_t idat_size;
    std::uint32_t kept;
};

// A failure names the case, not its pixels.
void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureCut : public testing::TestWithParam<CutCase> {};

TEST_P(PictureCut, KeepsTheSheetAndAMarginOfTheBand) {
    const CutCase& c = GetParam();
    const Image cut = decode_unfiltered(trim_picture(encode(c.image, c.filter, c.idat_size)));
    EXPECT_EQ(cut.width, c.image.width);
    EXPECT_EQ(cut.channels, c.image.channels);
    ASSERT_EQ(cut.height, c.kept);
    EXPECT_EQ(cut.pixels, first_rows(c.image, c.kept));
}

constexpr std::uint32_t margin = picture_bottom_margin_px;

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureCut,
    testing::Values(
        CutCase{"RgbUnfiltered", sheet_on_grey(40, 300, 50, 3), 0, 1 << 20, 50 + margin},
        CutCase{"RgbSub", sheet_on_grey(40, 300, 50, 3), 1, 1 << 20, 50 + margin},
        CutCase{"RgbUp", sheet_on_grey(40, 300, 50, 3), 2, 1 << 20, 50 + margin},
        CutCase{"RgbAverage", sheet_on_grey(40, 300, 50, 3), 3, 1 << 20, 50 + margin},
        CutCase{"RgbPaeth", sheet_on_grey(40, 300, 50, 3), 4, 1 << 20, 50 + margin},
        CutCase{"RgbaPaeth", sheet_on_grey(33, 300, 120, 4), 4, 1 << 20, 120 + margin},
        CutCase{"ManySmallIdatChunks", sheet_on_grey(40, 300, 50, 3), 4, 97, 50 + margin},
        CutCase{"OneDotLowInTheBandCounts", sheet_on_grey(40, 300, 50, 3, 200), 2, 1 << 20,
                201 + margin},
        CutCase{"OneColourKeepsTheMargin", sheet_on_grey(40, 300, 0, 3), 0, 1 << 20, margin}),
    test::names_from(&CutCase::name));

struct KeptCase {
    std::string name;
    std::string png;
};

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureKept : public testing::TestWithParam<KeptCase> {};

TEST_P(PictureKept, ComesBackUnchanged) {
    EXPECT_EQ(trim_picture(GetParam().png), GetParam().png);
}

std::string truncated(std::string png) {
    png.resize(png.size() / 2);
    return png;
}

// Another header before the picture's own, of another width: which one holds is unclear.
std::string with_second_header(std::string png) {
    std::string other = png.substr(8, 25);
    other[8 + 3] = 7;  // the width's last byte
    return png.insert(8, other);
}

std::string with_broken_deflate(std::string png) {
    // The first IDAT's data follows the signature, IHDR (25 bytes) and sRGB (13 bytes).
    png[8 + 25 + 13 + 8 + 4] ^= 0x5A;
    return png;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureKept,
    testing::Values(
        KeptCase{"SheetReachesTheBottom", encode(sheet_on_grey(40, 300, 300, 3), 1)},
        KeptCase{"BandNarrowerThanTheMargin",
                 encode(sheet_on_grey(40, 300, 300 - margin + 2, 3), 1)},
        KeptCase{"SixteenBitDepth", encode(sheet_on_grey(20, 300, 50, 3), 0, 1 << 20, 16)},
        KeptCase{"Interlaced", encode(sheet_on_grey(40, 300, 50, 3), 0, 1 << 20, 8, 1)},
        KeptCase{"CutShort", truncated(encode(sheet_on_grey(40, 300, 50, 3), 2))},
        KeptCase{"BrokenDeflate", with_broken_deflate(encode(sheet_on_grey(40, 300, 50, 3), 2))},
        KeptCase{"SecondHeader", with_second_header(encode(sheet_on_grey(40, 300, 50, 3), 2))},
        KeptCase{"NotAPng", "%PDF-1.7\n%%EOF\n"}),
    test::names_from(&KeptCase::name));

}  // namespace
}  // namespace pixtallo::launch
