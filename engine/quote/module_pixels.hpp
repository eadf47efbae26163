#pragma once
// The pixels of one module of each module type, kept beside the presets (which stay as they are).

#include <optional>
#include <string_view>

namespace pixtallo::engine::quote {

struct ModulePixels {
    int across;
    int down;
};

// By module type as the preset's caption names it: P16 is 16 x 8; P12.5 and P10 are 32 x 16;
// the dot-matrix modules 5.0 and 3.75 are 64 x 32. None for any other type.
std::optional<ModulePixels> module_pixels(std::string_view module_type) noexcept;

}  // namespace pixtallo::engine::quote
