/*
 * Writes the JSON for one quote, for a comparison of presets, and for batch rows in JSON Lines.
 * Every form is built from append_quote_members ("preset", "inputs", "results", "quote") or from
 * its pieces. append_quote computes the customer figures and the totals, then either writes them
 * with the job part from append_job_totals or writes null followed by "quote_problem". Pretty
 * output opens objects at indent 2; JSON Lines uses the same writers in compact mode, so each row
 * stays on one line.
 */
#include <string_view>
#include <utility>
#include <variant>

#include "app/quote/reports/json_job.hpp"
#include "app/quote/reports/json_object.hpp"
#include "app/quote/reports/quote_figures.hpp"
#include "app/quote/reports/reports.hpp"
#include "engine/quote/money.hpp"
#include "engine/quote/quote_figures.hpp"
#include "engine/quote/totals.hpp"
#include "text/json_string.hpp"

namespace pixtallo::app::quote::reports {
namespace {

// A product has no button; its 名称 is its key and its caption.
void append_preset(std::string& out, const engine::quote::QuotedModel& model) {
    // A product has no preset entry: its button is empty and its caption is its name.
    const engine::PresetEntry* preset = model.preset;
    out += "{\"key\": ";
    text::append_json_string(out, model_key(model));
    out += ", \"button\": ";
    text::append_json_string(out, preset != nullptr ? preset->button : "");
    out += ", \"caption\": ";
    text::append_json_string(out, preset != nullptr ? preset->caption : model.name);
    out += '}';
}

// An object with one member per field, keyed by field name.
template <std::size_t N>
void append_fields(ObjectWriter& parent, std::string_view name, const engine::FieldTexts& fields,
                   const std::array<engine::Field, N>& which) {
    // The nested object takes the parent's pretty setting, with its members one level deeper than
    // the parent's.
    ObjectWriter object(parent.key(name), parent.inner(), parent.pretty());
    for (const engine::Field field : which) {
        object.text(engine::field_name(field), fields.text(field));
    }
    object.close();
}

// "quote" with the customer-quote figures as texts, then the buyer and the totals; or, with no
// quote or totals that stop a sheet, null and "quote_problem".
void append_quote(ObjectWriter& parent, const engine::quote::QuotedModel& model,
                  const engine::FieldTexts& fields, const engine::quote::BuyerEntries& buyer) {
    namespace eq = engine::quote;
    const std::variant<eq::QuoteFigures, eq::NoQuote> made = eq::quote_figures(model, fields);
    if (const auto* none = std::get_if<eq::NoQuote>(&made)) {
        // The "quote" member is always present: null here, with the reason as the sibling member
        // that follows.
        parent.key("quote") += "null";
        parent.text("quote_problem", none->reason);
        return;
    }
    const eq::QuoteFigures& figures = std::get<eq::QuoteFigures>(made);
    const std::variant<eq::Totals, eq::TotalsProblem> summed =
        eq::make_totals(figures.total, figures.cost, buyer);
    if (const auto* problem = std::get_if<eq::TotalsProblem>(&summed)) {
        // A totals problem, such as an amount payable below 0, is reported the same way as a
        // missing quote.
        parent.key("quote") += "null";
        parent.text("quote_problem", problem->message);
        return;
    }
    const eq::Totals& totals = std::get<eq::Totals>(summed);
    ObjectWriter object(parent.key("quote"), parent.inner(), parent.pretty());
    std::string text;
    // Figures follow quote_figure_names' order. 毛利 and 毛利率 are taken from totals, which include
    // the buyer's extra lines; every other figure comes from append_quote_figure by its position.
    for (std::size_t i = 0; i < quote_figure_names.size(); ++i) {
        text.clear();
        // The margin is earned on 合计, with the extra lines.
        if (quote_figure_names[i].name == "毛利") {
            eq::append_fen_text(text, totals.margin);
        } else if (quote_figure_names[i].name == "毛利率") {
            text = totals.margin_rate;
        } else {
            append_quote_figure(text, figures, i);
        }
        object.text(quote_figure_names[i].name, text);
    }
    // The single quote is passed as a one-screen job with an empty name, so "屏" holds one entry.
    const ScreenFigures screen{"", model, fields, figures.total, figures.cost};
    append_job_totals(object, buyer, totals, {&screen, 1});
    object.close();
}

// The members of one quote: "preset", "inputs", "results" and "quote".
void append_quote_members(ObjectWriter& object, const engine::quote::QuotedModel& model,
                          const engine::FieldTexts& fields,
                          const engine::quote::BuyerEntries& buyer) {
    append_preset(object.key("preset"), model);
    append_fields(object, "inputs", fields, engine::input_fields);
    append_fields(object, "results", fields, engine::result_fields);
    append_quote(object, model, fields, buyer);
}

// A JSON Lines object up to its own members: "line" and the passed-through columns.
ObjectWriter start_json_line(std::string& out, std::size_t line, JsonColumns columns) {
    // Compact writer: its indent is never used, and nested writers taken from it are compact too,
    // so the whole row stays on one line.
    ObjectWriter object(out, 2, false);
    // "line" is written as a bare JSON number, unlike the fen amounts, which are strings.
    object.key("line") += std::to_string(line);
    for (const auto& [name, text] : columns) {
        object.text(name, text);
    }
    // The writer is returned still open with its first member written, so the caller's members
    // follow "line" and the columns with commas.
    return object;
}

}  // namespace

void append_json_quote(std::string& out, const PresetQuote& quote,
                       const engine::quote::BuyerEntries& buyer) {
    ObjectWriter object(out, 2, true);
    append_quote_members(object, quote.model, quote.fields, buyer);
    object.close();
    out += '\n';
}

void append_json_comparison(std::string& out, std::span<const PresetQuote> quotes,
                            const engine::quote::BuyerEntries& buyer) {
    ObjectWriter object(out, 2, true);
    // quotes must hold at least one entry; the single "inputs" object is taken from the first
    // quote.
    append_fields(object, "inputs", quotes.front().fields, engine::input_fields);
    std::string& list = object.key("quotes");
    list += '[';
    for (std::size_t i = 0; i < quotes.size(); ++i) {
        list += i == 0 ? "\n    " : ",\n    ";
        // Each entry opens at 4 spaces after "\n    ", keeps its members at 6 and closes at 4; the
        // list then closes at 2 with "\n  ]".
        ObjectWriter entry(list, 6, true);
        append_preset(entry.key("preset"), quotes[i].model);
        append_fields(entry, "results", quotes[i].fields, engine::result_fields);
        append_quote(entry, quotes[i].model, quotes[i].fields, buyer);
        entry.close();
    }
    list += "\n  ]";
    object.close();
    out += '\n';
}

void append_json_line(std::string& out, std::size_t line, JsonColumns columns,
                      const engine::quote::QuotedModel& model, const engine::FieldTexts& fields,
                      std::span<const std::string> warnings) {
    ObjectWriter object = start_json_line(out, line, columns);
    // Batch rows carry no buyer's entries, so an empty BuyerEntries is passed.
    append_quote_members(object, model, fields, {});
    std::string& list = object.key("warnings");
    list += '[';
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        list += i == 0 ? "" : ", ";
        text::append_json_string(list, warnings[i]);
    }
    list += ']';
    object.close();
    out += '\n';
}

void append_json_problem_line(std::string& out, std::size_t line, JsonColumns columns,
                              std::string_view problem) {
    ObjectWriter object = start_json_line(out, line, columns);
    // A bad row gets only "line", the columns and "problem", with no quote members.
    object.text("problem", problem);
    object.close();
    out += '\n';
}

}  // namespace pixtallo::app::quote::reports
