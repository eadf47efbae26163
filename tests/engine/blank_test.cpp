// The one definition of a blank entry, used by the hand-over checks, the totals and the sheets.

#include "engine/quote/blank.hpp"

#include <gtest/gtest.h>

#include "engine/quote/totals.hpp"

namespace pixtallo::engine::quote {
namespace {

TEST(Blank, SpacesTabsAndIdeographicSpacesOnly) {
    const struct {
        const char* text;
        bool blank;
    } cases[] = {
        {"", true},
        {" ", true},
        {"\t \t", true},
        {"\u3000", true},  // as a Chinese input method types a space
        {" \u3000\t\u3000 ", true},
        {"\u3000x\u3000", false},
        {"0", false},
        {"\xE3\x80", false},  // U+3000 cut short is not a blank
        {"\r\n", true},  // a multi-line box with nothing but empty lines
        {"\n\u3000\n", true},
        {"\u00A0", false},  // no-break space: not typed as a blank
    };
    for (const auto& [text, blank] : cases) {
        EXPECT_EQ(is_blank(text), blank) << '"' << text << '"';
    }
}

TEST(Blank, AnIdeographicSpaceTaxRateMeansNoTax) {
    BuyerEntries entries;
    entries.tax_rate = "\u3000";
    const auto made = make_totals(Fen{3'144'960}, Fen{2'414'200}, entries);
    ASSERT_TRUE(std::holds_alternative<Totals>(made));
    EXPECT_FALSE(std::get<Totals>(made).tax_rate);
    EXPECT_EQ(std::get<Totals>(made).payable, 3'144'960);
}

}  // namespace
}  // namespace pixtallo::engine::quote
