#include "engine/round_half_away.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace pixtallo::engine {
namespace {

// 10^0 .. 10^19, every power of ten below 2^64.
constexpr std::array<std::uint64_t, 20> powers_of_ten_64 = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (std::uint64_t& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// n / 10^Power, half up. A division by a constant compiles to a multiplication, far quicker than
// the hardware's division by a power looked up at run time.
template <std::size_t Power>
std::uint64_t divide_64(std::uint64_t n) noexcept {
    constexpr std::uint64_t divisor = powers_of_ten_64[Power];
    const std::uint64_t rest = n % divisor;
    return n / divisor + (rest >= divisor - rest ? 1 : 0);
}

template <std::size_t... Powers>
constexpr auto make_dividers(std::index_sequence<Powers...>) {
    return std::array<std::uint64_t (*)(std::uint64_t) noexcept, sizeof...(Powers)>{
        &divide_64<Powers>...};
}

// By power of ten, 10^0 .. 10^19.
constexpr auto dividers = make_dividers(std::make_index_sequence<20>{});

// 10^38 is the largest power of ten below 2^128.
constexpr int max_wide_power = 38;

}  // namespace

Wide divide_by_power_of_ten_half_away_from_zero(Wide magnitude, int power) noexcept {
    if (power < static_cast<int>(dividers.size()) &&
        magnitude <= std::numeric_limits<std::uint64_t>::max()) {
        // Most figures fit 64 bits: 128-bit division is a library call.
        return dividers[static_cast<std::size_t>(power)](static_cast<std::uint64_t>(magnitude));
    }
    if (power > max_wide_power) {
        return 0;  // below a tenth of 10^power: rounds to nothing
    }
    Wide divisor = 1;
    for (int i = 0; i < power; ++i) {
        divisor *= 10;
    }
    const Wide rest = magnitude % divisor;
    return magnitude / divisor + (rest >= divisor - rest ? 1 : 0);
}

}  // namespace pixtallo::engine
