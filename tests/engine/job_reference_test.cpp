// Random jobs against an independent reference: 1 to 4 screens of presets and own products, 0 to
// 12 lines and a tax rate or none.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/quote/job.hpp"
#include "tests/engine/job_reference.hpp"

namespace pixtallo::engine::quote {
namespace {

using namespace test;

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
            subtotal += reference_amount(line);
            entries.lines.push_back(std::move(line));
        }
        const Int tax = reference_tax(subtotal, entries.tax_rate);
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
