#pragma once
// The one rounding rule of the exact figures: half away from zero, at a power of ten.

#include "engine/wide.hpp"

namespace pixtallo::engine {

// magnitude / 10^power, rounded half away from zero (on a magnitude: half up); power >= 0.
Wide divide_by_power_of_ten_half_away_from_zero(Wide magnitude, int power) noexcept;

}  // namespace pixtallo::engine
