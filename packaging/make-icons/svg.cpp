#include "svg.hpp"

#include <cstdio>

#include "ui/layout/icon_design.hpp"

namespace pixtallo::packaging {
namespace {

// The design's half-units as an SVG length: "5" or "5.5".
std::string units(int halves) {
    std::string text = std::to_string(halves / 2);
    return halves % 2 == 0 ? text : text + ".5";
}

std::string rgb(std::uint32_t argb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(argb & 0xFFFFFFU));
    return text;
}

}  // namespace

std::string icon_svg() {
    using namespace ui;
    const std::string side = std::to_string(icon_design_units);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" +
                      side + "\" viewBox=\"0 0 " + side + ' ' + side + "\">\n";
    // The raster corners are arcs centred this far in from the sides, so the rounded
    // rectangle takes that distance as its radius.
    svg += "  <rect width=\"" + side + "\" height=\"" + side + "\" rx=\"" +
           units(icon_corner_centre_halves) + "\" fill=\"" + rgb(icon_frame_colour) + "\"/>\n";
    for (int gy = 0; gy < icon_led_count; ++gy) {
        for (int gx = 0; gx < icon_led_count; ++gx) {
            svg += "  <circle cx=\"" + units(icon_led_first_halves + icon_led_pitch_halves * gx) +
                   "\" cy=\"" + units(icon_led_first_halves + icon_led_pitch_halves * gy) +
                   "\" r=\"" + units(icon_led_radius_halves) + "\" fill=\"" +
                   rgb(icon_led_colour(gx, gy)) + "\"/>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace pixtallo::packaging
