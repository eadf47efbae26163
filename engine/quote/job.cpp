#include "engine/quote/job.hpp"

#include <utility>

#include "engine/quotation.hpp"

namespace pixtallo::engine::quote {

std::variant<Screen, NoQuote> quote_screen(std::string name, const QuotedModel& model,
                                           const ScreenInputs& inputs) {
    FieldTexts fields;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        fields.write(input_fields[i], inputs[i]);
    }
    QuotationProcedure(model.panel).run(fields);
    std::variant<Quote, NoQuote> quote = make_quote(model, fields);
    if (auto* none = std::get_if<NoQuote>(&quote)) {
        return std::move(*none);
    }
    return Screen{std::move(name), model, inputs, std::get<Quote>(std::move(quote))};
}

// Each 总价 and 成本 lies below fen_limit (10^14) in magnitude, so the sums of any job a sheet
// could hold stay far inside 64 bits; make_totals judges whether the result can be written.
Fen screens_total(std::span<const Screen> screens) noexcept {
    Fen total = 0;
    for (const Screen& screen : screens) {
        total += screen.quote.total;
    }
    return total;
}

Fen screens_cost(std::span<const Screen> screens) noexcept {
    Fen cost = 0;
    for (const Screen& screen : screens) {
        cost += screen.quote.cost;
    }
    return cost;
}

std::variant<Totals, TotalsProblem> make_totals(std::span<const Screen> screens,
                                                const BuyerEntries& entries) {
    return make_totals(screens_total(screens), screens_cost(screens), entries);
}

}  // namespace pixtallo::engine::quote
