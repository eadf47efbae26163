#pragma once
// One quote's sheet as a self-contained HTML page, for --format html.

#include <optional>
#include <string>

#include "app/quote/preset_quote.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/sheet_heading.hpp"
#include "engine/quote/sheets.hpp"

namespace pixtallo::app::quote::reports {

// The number ("20261212-154938") and the date ("2026年12月12日") of a sheet made at `time`.
engine::quote::SheetHeading sheet_heading_at(const engine::CalendarTime& time);

// What a sheet from the command line prints besides the quote.
struct SheetEntries {
    engine::quote::SheetKind kind;
    const engine::quote::BuyerEntries& buyer;
    const engine::quote::SellerProfile& seller;
    engine::quote::SheetHeading heading;
};

// Appends the sheet of `quote` to `out`. When its fields give no quote, or the buyer's entries
// stop a sheet (an amount payable below 0), appends nothing and returns why.
std::optional<engine::quote::NoQuote> append_html_sheet(std::string& out, const PresetQuote& quote,
                                                        const SheetEntries& entries);

}  // namespace pixtallo::app::quote::reports
