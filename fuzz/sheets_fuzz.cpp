// Both sheets with arbitrary texts in every field of the seller's profile and the buyer's form:
// the element structure is always that of the same sheet with plain texts in the same fields, so
// no text ever breaks out of its place, and the quote block carries the texts as typed (valid
// UTF-8 ones; others with their bad bytes replaced). The input's lines are the texts, in the
// form's order; a '\v' in a line is a line break in its text, as a multi-line box gives it.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "documents/quote_block.hpp"
#include "documents/sheets.hpp"
#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/quotation.hpp"
#include "fuzz/fuzz_check.hpp"
#include "tests/documents/without_quote_block.hpp"
#include "text/utf8.hpp"

namespace {

using namespace pixtallo::engine;
using namespace pixtallo::engine::quote;
using namespace pixtallo::documents;
using pixtallo::test::without_quote_block;

const Quote& worked_example() {
    static const Quote quote = [] {
        FieldTexts fields;
        const std::pair<Field, const char*> inputs[] = {
            {Field::Width, "5.2"},   {Field::Height, "2.1"},     {Field::Card, "1500"},
            {Field::PsuPrice, "75"}, {Field::ModulePrice, "95"}, {Field::FramePrice, "30"},
            {Field::Other, "500"},   {Field::Price, "2800"}};
        for (const auto& [field, text] : inputs) {
            fields.write(field, text);
        }
        const PresetEntry& preset = *find_preset("P10-4090");
        QuotationProcedure(preset.preset).run(fields);
        return std::get<Quote>(make_quote(preset, fields));
    }();
    return quote;
}

// Every text a sheet prints from the profile and the form, in the form's order.
std::vector<std::string*> texts(SellerProfile& seller, BuyerEntries& buyer) {
    std::vector<std::string*> all;
    for (const ProfileField& field : profile_fields()) {
        all.push_back(&(seller.*field.member));
    }
    for (std::string* text : {&buyer.customer, &buyer.project, &buyer.contact, &buyer.phone}) {
        all.push_back(text);
    }
    for (ItemLine& line : buyer.lines) {
        all.push_back(&line.name);
    }
    return all;
}

// The element names in order; a text never holds a raw "<", so every one is markup.
std::string structure(const std::string& html) {
    std::string names;
    for (std::size_t open = html.find('<'); open != std::string::npos;
         open = html.find('<', open + 1)) {
        const std::size_t end = html.find_first_of(" >", open);
        names.append(html, open, end - open).push_back(' ');
    }
    return names;
}


// The text a line of the input stands for.
std::string typed(std::string_view line) {
    std::string text(line);
    std::ranges::replace(text, '\v', '\n');
    return text;
}

// A text of plain letters with the same line breaks, empty lines and blank lines as `text`.
std::string plain_like(std::string_view text) {
    std::string letters;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        letters += line.empty() ? "" : is_blank(line) ? " " : "x";
        if (end == text.size()) {
            return letters;
        }
        letters += '\n';
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    SellerProfile seller;
    BuyerEntries buyer;
    buyer.tax_rate = "13";
    buyer.lines = {lump_sum("", "3000"), lump_sum("", "800"), lump_sum("", "-500")};
    SellerProfile plain_seller = seller;
    BuyerEntries plain_buyer = buyer;
    const std::vector<std::string*> fuzzed = texts(seller, buyer);
    const std::vector<std::string*> plain = texts(plain_seller, plain_buyer);
    std::size_t start = 0;
    for (std::size_t i = 0; i < fuzzed.size() && start <= input.size(); ++i) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        *fuzzed[i] = typed(input.substr(start, end - start));
        *plain[i] = plain_like(*fuzzed[i]);
        start = end + 1;
    }
    const Quote& quote = worked_example();
    const auto made = make_totals(quote, buyer);
    if (const auto* problem = std::get_if<TotalsProblem>(&made)) {
        // The amounts are fixed plain numbers: only an extra line left without a name is refused.
        PIXTALLO_FUZZ_CHECK(problem->field.ends_with("名称"));
        return 0;
    }
    const Totals& totals = std::get<Totals>(made);
    const SheetHeading heading{"20261212-154938", "2026年12月12日"};
    for (const SheetKind kind : {SheetKind::Customer, SheetKind::Costing}) {
        const std::string sheet = sheet_html(kind, {quote, totals, buyer, seller, heading});
        const std::string reference =
            sheet_html(kind, {quote, totals, plain_buyer, plain_seller, heading});
        PIXTALLO_FUZZ_CHECK(structure(without_quote_block(sheet)) ==
                            structure(without_quote_block(reference)));
        // The quote block holds the texts as typed, whatever they hold.
        const auto carried = project_in_file(sheet);
        PIXTALLO_FUZZ_CHECK(std::holds_alternative<Project>(carried));
        PIXTALLO_FUZZ_CHECK(!pixtallo::text::is_valid_utf8(input) ||
                            std::get<Project>(carried) ==
                                sheet_project({quote, totals, buyer, seller, heading}));
    }
    return 0;
}
