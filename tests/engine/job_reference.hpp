#pragma once
// An independent reference for the totals of a job: it reads each decimal text the generator
// wrote into a scaled integer of its own and rounds with plain integer arithmetic, sharing
// nothing with the engine's reader. And the generator of random jobs' texts.

#include <cstdint>
#include <random>
#include <string>

#include "engine/presets.hpp"
#include "engine/product.hpp"
#include "engine/quote/item_line.hpp"
#include "engine/quote/job.hpp"

namespace pixtallo::test {

using Int = __int128;

// A decimal the generator wrote ("-12.375") as value x 10^-scale.
struct Scaled {
    Int value;
    int scale;
};

inline Scaled scaled(const std::string& text) {
    Scaled s{0, 0};
    bool fraction = false;
    for (const char c : text) {
        if (c == '.') {
            fraction = true;
        } else if (c != '-') {
            s.value = s.value * 10 + (c - '0');
            s.scale += fraction ? 1 : 0;
        }
    }
    if (text.starts_with('-')) {
        s.value = -s.value;
    }
    return s;
}

inline Int power_of_ten(int n) {
    Int p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

// value / 10^digits, half away from zero.
inline Int rounded(Int value, int digits) {
    const Int unit = power_of_ten(digits);
    const Int magnitude = value < 0 ? -value : value;
    const Int quotient = (magnitude + unit / 2) / unit;
    return value < 0 ? -quotient : quotient;
}

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Up to `whole` digits before the point and `decimals` after it.
    std::string number(int whole, int decimals, bool negative_too) {
        std::string text = negative_too && below(5) == 0 ? "-" : "";
        text += std::to_string(1 + below(static_cast<int>(power_of_ten(whole)) - 1));
        const int places = below(decimals + 1);
        if (places > 0) {
            text += '.';
            for (int i = 0; i < places; ++i) {
                text += static_cast<char>('0' + below(10));
            }
        }
        return text;
    }

    engine::quote::QuotedModel model() {
        if (below(2) == 0) {
            const auto& presets = engine::presets_in_grid_order();
            return engine::quote::preset_model(
                *presets[static_cast<std::size_t>(below(static_cast<int>(presets.size())))]);
        }
        const auto& catalogue = engine::starter_catalogue();
        return *engine::quote::product_model(
            catalogue[static_cast<std::size_t>(below(static_cast<int>(catalogue.size())))]);
    }

  private:
    std::mt19937 random_;
};

// A line's 金额 in fen: 数量 (1 when blank) x 单价, half away from zero.
inline Int reference_amount(const engine::quote::ItemLine& line) {
    const Scaled quantity = scaled(line.quantity.empty() ? "1" : line.quantity);
    const Scaled price = scaled(line.unit_price);
    return rounded(quantity.value * price.value * 100, quantity.scale + price.scale);
}

// 税额 in fen of `subtotal` fen at `rate` percent ("" for none).
inline Int reference_tax(Int subtotal, const std::string& rate) {
    if (rate.empty()) {
        return 0;
    }
    const Scaled scaled_rate = scaled(rate);
    return rounded(subtotal * scaled_rate.value, 2 + scaled_rate.scale);
}

}  // namespace pixtallo::test
