// pixtallo-make-icons DIRECTORY: writes the application icon in every size the desktop and
// Windows use, drawn from the window icon's design: pixtallo-SIZE.png, pixtallo.svg and
// pixtallo.ico.

#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "ico.hpp"
#include "png.hpp"
#include "svg.hpp"
#include "ui/layout/pictures.hpp"

namespace {

namespace packaging = pixtallo::packaging;

constexpr std::array png_sizes = {16, 24, 32, 48, 64, 128, 256};
constexpr std::array ico_sizes = {16, 24, 32, 48, 256};

void write_file(const std::filesystem::path& path, std::span<const char> bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    write_file(path, std::span(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> png_of_size(int size) {
    return packaging::encode_png(size, pixtallo::ui::draw_icon(size));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: pixtallo-make-icons DIRECTORY\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path directory = argv[1];
        std::filesystem::create_directories(directory);
        for (const int size : png_sizes) {
            write_file(directory / ("pixtallo-" + std::to_string(size) + ".png"),
                       png_of_size(size));
        }
        const std::string svg = packaging::icon_svg();
        write_file(directory / "pixtallo.svg", std::span(svg.data(), svg.size()));
        std::vector<packaging::IcoImage> images;
        for (const int size : ico_sizes) {
            images.push_back({size, png_of_size(size)});
        }
        write_file(directory / "pixtallo.ico", packaging::encode_ico(images));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pixtallo-make-icons: %s\n", error.what());
        return 1;
    }
    return 0;
}
