// trim_picture on any bytes: it returns them unchanged, or a PNG of the same width and colour
// type, no taller, that a second cut leaves as it is (the band is cut once, to its margin).

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.hpp"
#include "launch/picture_trim.hpp"

namespace {

std::uint32_t big_endian_u32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string cut = pixtallo::launch::trim_picture(input);
    if (cut == input) {
        return 0;
    }
    // Signature, then IHDR: length, type, width, height, depth, colour type.
    PIXTALLO_FUZZ_CHECK(cut.size() > 33 && input.size() > 33);
    PIXTALLO_FUZZ_CHECK(cut.substr(0, 16) == std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    PIXTALLO_FUZZ_CHECK(big_endian_u32(cut, 16) == big_endian_u32(input, 16));
    PIXTALLO_FUZZ_CHECK(big_endian_u32(cut, 20) < big_endian_u32(input, 20));
    PIXTALLO_FUZZ_CHECK(cut[24] == input[24] && cut[25] == input[25]);
    PIXTALLO_FUZZ_CHECK(pixtallo::launch::trim_picture(cut) == cut);
    return 0;
}
