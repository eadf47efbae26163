#pragma once
// The powers of ten a double holds exactly, for the conversions' fast paths: a whole number below
// 2^53 divided by one of them is the correctly rounded value of the decimal they make, as both
// operands are exact and the division rounds once (Clinger's fast path). Internal to the engine.

#include <array>

namespace pixtallo::engine::detail {

// 10^0 .. 10^22.
inline constexpr std::array<double, 23> exact_powers_of_ten = [] {
    std::array<double, 23> powers{};
    double p = 1.0;
    for (double& power : powers) {
        power = p;
        p *= 10.0;
    }
    return powers;
}();

}  // namespace pixtallo::engine::detail
