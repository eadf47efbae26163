#include "ui/layout/pictures.hpp"

namespace pixtallo::ui {
namespace {

// Drawn at compile time so the window icon needs no file.
constexpr std::array<std::uint32_t, icon_size * icon_size> draw_window_icon() {
    std::array<std::uint32_t, icon_size * icon_size> pixels{};
    draw_icon_into(icon_size, pixels);
    return pixels;
}

constexpr std::array<std::uint32_t, icon_size* icon_size> icon = draw_window_icon();

}  // namespace

const std::array<std::uint32_t, icon_size * icon_size>& window_icon_argb() noexcept {
    return icon;
}

std::vector<std::uint32_t> draw_icon(int size) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
    draw_icon_into(size, pixels);
    return pixels;
}

}  // namespace pixtallo::ui
