#pragma once
// One quote's sheet as a self-contained HTML page, for --format html.

#include <optional>
#include <string>

#include "app/quote/preset_quote.hpp"
#include "documents/sheet_heading.hpp"
#include "documents/sheets.hpp"
#include "engine/quote/quote.hpp"

namespace pixtallo::app::quote::reports {

// The number ("20261212-154938") and the date ("2026年12月12日") of a sheet made at `time`.
documents::SheetHeading sheet_heading_at(const engine::CalendarTime& time);

// What a sheet from the command line prints besides the quote.
struct SheetEntries {
    documents::SheetKind kind;
    const engine::quote::BuyerEntries& buyer;
    const engine::quote::SellerProfile& seller;
    documents::SheetHeading heading;
};

// Appends the sheet of `quote` to `out`. When its fields give no quote, or the buyer's entries
// stop a sheet (an amount payable below 0), appends nothing and returns why.
std::optional<engine::quote::NoQuote> append_html_sheet(std::string& out, const PresetQuote& quote,
                                                        const SheetEntries& entries);

}  // namespace pixtallo::app::quote::reports
