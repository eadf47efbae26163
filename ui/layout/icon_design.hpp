#pragma once
// The icon's design, in units of a 32-unit square: a dark, rounded LED module with a 4 x 4 matrix
// of lit pixels in red, green, blue and amber. The window icon, the PNG sizes and the SVG are all
// drawn from these numbers, so they cannot drift apart.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace pixtallo::ui {

inline constexpr int icon_design_units = 32;
inline constexpr std::uint32_t icon_frame_colour = 0xFF1C1F2A;
inline constexpr std::array<std::uint32_t, 4> icon_led_colours = {0xFFEB3B32, 0xFF3CDC5A,
                                                                  0xFF3C6EFF, 0xFFFFBE28};
// The module's corners are quarter circles of this radius, centred `icon_corner_centre` in from
// each side (half-units, to keep the arithmetic in integers).
inline constexpr int icon_corner_radius_halves = 10;
inline constexpr int icon_corner_centre_halves = 11;
// The lit pixels: discs centred at `first + pitch * i` for i in 0..3 on each axis.
inline constexpr int icon_led_count = 4;
inline constexpr int icon_led_first_halves = 10;
inline constexpr int icon_led_pitch_halves = 14;
inline constexpr int icon_led_radius_halves = 5;

// The LED at column `gx` and row `gy` has this colour: the colours run along the diagonals.
constexpr std::uint32_t icon_led_colour(int gx, int gy) {
    return icon_led_colours[static_cast<std::size_t>((gx + gy) % icon_led_count)];
}

// The colour (0xAARRGGBB, straight alpha) of pixel (x, y) of the icon drawn `size` pixels square,
// sampled at the pixel's centre. At size 32 this is the window icon.
constexpr std::uint32_t icon_pixel(int size, int x, int y) {
    // Coordinates in half-units times `size`, so every comparison is exact in integers.
    const long long s = size;
    const long long px = (2LL * x + 1) * icon_design_units;
    const long long py = (2LL * y + 1) * icon_design_units;
    const long long full = 2LL * icon_design_units * s;
    // The 32-pixel icon's outermost pixel centres lie half a unit in from the sides; larger
    // sizes sample nearer the side, and those samples count as lying half a unit in, so the
    // straight sides reach the edge at every size.
    auto corner_offset = [&](long long sample) {
        const long long p = std::clamp(sample, s, full - s);
        const long long before = icon_corner_centre_halves * s - p;
        const long long after = p - (full - icon_corner_centre_halves * s);
        return before > 0 ? before : (after > 0 ? after : 0);
    };
    const long long cx = corner_offset(px);
    const long long cy = corner_offset(py);
    const long long corner = icon_corner_radius_halves * s;
    if (cx * cx + cy * cy > corner * corner) {
        return 0;
    }
    const long long led = icon_led_radius_halves * s;
    for (int gy = 0; gy < icon_led_count; ++gy) {
        for (int gx = 0; gx < icon_led_count; ++gx) {
            const long long dx = px - (icon_led_first_halves + icon_led_pitch_halves * gx) * s;
            const long long dy = py - (icon_led_first_halves + icon_led_pitch_halves * gy) * s;
            if (dx * dx + dy * dy <= led * led) {
                return icon_led_colour(gx, gy);
            }
        }
    }
    return icon_frame_colour;
}

// Draws the icon `size` pixels square into `pixels`, row by row from the top.
constexpr void draw_icon_into(int size, std::span<std::uint32_t> pixels) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            pixels[static_cast<std::size_t>(y * size + x)] = icon_pixel(size, x, y);
        }
    }
}

}  // namespace pixtallo::ui
