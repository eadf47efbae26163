// Random jobs against an independent reference: 1 to 4 screens of presets and own products, 0 to
// 12 lines and a tax rate or none. The reference reads each decimal text into a scaled integer
// of its own and rounds with plain integer arithmetic, sharing nothing with the engine's reader.

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "engine/presets.hpp"
#include "engine/product.hpp"
#include "engine/quote/job.hpp"

namespace pixtallo::engine::quote {
namespace {

using Int = __int128;

// A decimal the generator wrote ("-12.375") as value x 10^-scale.
struct Scaled {
    Int value;
    int scale;
};

Scaled scaled(const std::string& text) {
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

Int power_of_ten(int n) {
    Int p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

// value / 10^digits, half away from zero.
Int rounded(Int value, int digits) {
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

    QuotedModel model() {
        if (below(2) == 0) {
            const auto& presets = presets_in_grid_order();
            return preset_model(*presets[static_cast<std::size_t>(below(static_cast<int>(presets.size())))]);
        }
        const auto& catalogue = starter_catalogue();
        return *product_model(catalogue[static_cast<std::size_t>(below(static_cast<int>(catalogue.size())))]);
    }

  private:
    std::mt19937 random_;
};

TEST(JobReference, RandomJobsGiveTheReferencesTotals) {
    Generator g(20261213);
    for (int round = 0; round < 400; ++round) {
        std::vector<Screen> screens;
        const int screen_count = 1 + g.below(4);
        while (static_cast<int>(screens.size()) < screen_count) {
            const ScreenInputs inputs = {g.number(1, 1, false), g.number(1, 1, false),
                                         g.number(4, 0, false), g.number(3, 2, false),
                                         g.number(2, 0, false), g.number(2, 0, false),
                                         g.number(3, 0, false), g.number(4, 2, false)};
            auto screen = quote_screen("屏", g.model(), inputs);
            if (auto* made = std::get_if<Screen>(&screen)) {
                screens.push_back(std::move(*made));
            }
        }
        BuyerEntries entries;
        const std::string rates[] = {"", "13", "6", "1.5", "9.75", "0"};
        entries.tax_rate = rates[g.below(6)];
        Int subtotal = 0;  // fen
        for (const Screen& screen : screens) {
            subtotal += screen.quote.total;
        }
        const int line_count = g.below(13);
        for (int i = 0; i < line_count; ++i) {
            ItemLine line{"项目" + std::to_string(i), "", g.below(3) == 0 ? "" : g.number(4, 3, false),
                          "项", g.number(5, 4, true)};
            const Scaled quantity = scaled(line.quantity.empty() ? "1" : line.quantity);
            const Scaled price = scaled(line.unit_price);
            subtotal += rounded(quantity.value * price.value * 100, quantity.scale + price.scale);
            entries.lines.push_back(std::move(line));
        }
        Int tax = 0;
        if (!entries.tax_rate.empty()) {
            const Scaled rate = scaled(entries.tax_rate);
            tax = rounded(subtotal * rate.value, 2 + rate.scale);
        }
        const auto made = make_totals(screens, entries);
        SCOPED_TRACE(round);
        if (subtotal + tax < 0) {
            EXPECT_TRUE(std::holds_alternative<TotalsProblem>(made));
            continue;
        }
        const Totals& t = std::get<Totals>(made);
        EXPECT_EQ(t.subtotal, static_cast<Fen>(subtotal));
        EXPECT_EQ(t.tax, static_cast<Fen>(tax));
        EXPECT_EQ(t.payable, static_cast<Fen>(subtotal + tax));
        EXPECT_EQ(t.margin, static_cast<Fen>(subtotal) - screens_cost(screens));
    }
}

}  // namespace
}  // namespace pixtallo::engine::quote
