#pragma once
// The window's two pictures, built into the program.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/layout/icon_design.hpp"

namespace pixtallo::ui {

// The picture banner of 图片框1: a 440 x 75 colour JPEG with progressive coding, made by
// scripts/make-banner.py.
std::span<const std::uint8_t> banner_jpeg() noexcept;

inline constexpr int icon_size = 32;

// The window icon: 32 x 32 pixels, row by row from the top, each 0xAARRGGBB with straight alpha.
const std::array<std::uint32_t, icon_size * icon_size>& window_icon_argb() noexcept;

// The same icon drawn `size` pixels square, in the same pixel format.
std::vector<std::uint32_t> draw_icon(int size);

}  // namespace pixtallo::ui
