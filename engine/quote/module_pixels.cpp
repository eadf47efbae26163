#include "engine/quote/module_pixels.hpp"

#include <array>
#include <utility>

namespace pixtallo::engine::quote {

std::optional<ModulePixels> module_pixels(std::string_view module_type) noexcept {
    static constexpr std::array<std::pair<std::string_view, ModulePixels>, 5> table = {{
        {"P16", {16, 8}},
        {"P12.5", {32, 16}},
        {"P10", {32, 16}},
        {"5.0", {64, 32}},
        {"3.75", {64, 32}},
    }};
    for (const auto& [type, pixels] : table) {
        if (type == module_type) {
            return pixels;
        }
    }
    return std::nullopt;
}

}  // namespace pixtallo::engine::quote
