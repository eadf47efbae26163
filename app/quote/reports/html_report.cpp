/*
 * Builds one quote's HTML sheet. It makes the quote from the model and fields, sums totals with
 * the buyer's entries, and only when both succeed appends the sheet; any failure returns a NoQuote
 * and leaves out unchanged.
 */
#include "app/quote/reports/html_report.hpp"

#include <variant>

namespace pixtallo::app::quote::reports {

documents::SheetHeading sheet_heading_at(const engine::CalendarTime& time) {
    return {documents::sheet_number(time), documents::sheet_date(time)};
}

std::optional<engine::quote::NoQuote> append_html_sheet(std::string& out, const PresetQuote& quote,
                                                        const SheetEntries& entries) {
    auto made = engine::quote::make_quote(quote.model, quote.fields);
    if (auto* none = std::get_if<engine::quote::NoQuote>(&made)) {
        // The NoQuote is moved out of the local variant, which is discarded on return.
        return std::move(*none);
    }
    const engine::quote::Quote& made_quote = std::get<engine::quote::Quote>(made);
    const auto totals = engine::quote::make_totals(made_quote, entries.buyer);
    if (const auto* problem = std::get_if<engine::quote::TotalsProblem>(&totals)) {
        // A totals problem is turned into a NoQuote carrying the same message, so callers handle
        // one failure type.
        return engine::quote::NoQuote{problem->message};
    }
    out += documents::sheet_html(entries.kind, {made_quote, std::get<engine::quote::Totals>(totals),
                                                entries.buyer, entries.seller, entries.heading});
    return std::nullopt;
}

}  // namespace pixtallo::app::quote::reports
