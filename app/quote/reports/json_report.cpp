#include <string_view>
#include <utility>
#include <variant>

#include "app/quote/reports/json_string.hpp"
#include "app/quote/reports/reports.hpp"
#include "engine/quote/quote.hpp"

namespace pixtallo::app::quote::reports {
namespace {

void append_preset(std::string& out, const engine::PresetEntry& preset) {
    out += "{\"key\": ";
    append_json_string(out, preset.key);
    out += ", \"button\": ";
    append_json_string(out, preset.button);
    out += ", \"caption\": ";
    append_json_string(out, preset.caption);
    out += '}';
}

// An object with one member per field, keyed by field name, each on its own line at `indent`.
template <std::size_t N>
void append_fields(std::string& out, const engine::FieldTexts& fields,
                   const std::array<engine::Field, N>& which, std::size_t indent) {
    out += '{';
    for (std::size_t i = 0; i < N; ++i) {
        out += i == 0 ? "\n" : ",\n";
        out.append(indent + 2, ' ');
        append_json_string(out, engine::field_name(which[i]));
        out += ": ";
        append_json_string(out, fields.text(which[i]));
    }
    out += '\n';
    out.append(indent, ' ');
    out += '}';
}

// The customer-quote figures as member texts; or, with no quote, null and the reason beside it.
// Starts with the member's own line break, so it follows "results" directly.
void append_quote(std::string& out, const PresetQuote& quote, std::size_t indent) {
    namespace eq = engine::quote;
    const std::variant<eq::Quote, eq::NoQuote> made = eq::make_quote(*quote.preset, quote.fields);
    out += ",\n";
    out.append(indent, ' ');
    if (const auto* none = std::get_if<eq::NoQuote>(&made)) {
        out += "\"quote\": null,\n";
        out.append(indent, ' ');
        out += "\"quote_problem\": ";
        append_json_string(out, none->reason);
        return;
    }
    const eq::Quote& q = std::get<eq::Quote>(made);
    const std::pair<std::string_view, std::string> members[] = {
        {"分辨率", std::to_string(q.pixels_across) + "×" + std::to_string(q.pixels_down)},
        {"最大功率瓦", q.max_power_watts},
        {"电源订货数", std::to_string(q.supplies_to_order)},
        {"总价分", std::to_string(q.total)},
        {"成本分", std::to_string(q.cost)},
        {"毛利", eq::fen_to_text(q.margin)},
        {"毛利率", q.margin_rate},
        {"总价大写", q.total_in_capitals},
    };
    out += "\"quote\": {";
    for (std::size_t i = 0; i < std::size(members); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out.append(indent + 2, ' ');
        append_json_string(out, members[i].first);
        out += ": ";
        append_json_string(out, members[i].second);
    }
    out += '\n';
    out.append(indent, ' ');
    out += '}';
}

}  // namespace

void append_json_quote(std::string& out, const PresetQuote& quote) {
    out += "{\n  \"preset\": ";
    append_preset(out, *quote.preset);
    out += ",\n  \"inputs\": ";
    append_fields(out, quote.fields, engine::input_fields, 2);
    out += ",\n  \"results\": ";
    append_fields(out, quote.fields, engine::result_fields, 2);
    append_quote(out, quote, 2);
    out += "\n}\n";
}

void append_json_comparison(std::string& out, std::span<const PresetQuote> quotes) {
    out += "{\n  \"inputs\": ";
    append_fields(out, quotes.front().fields, engine::input_fields, 2);
    out += ",\n  \"quotes\": [";
    for (std::size_t i = 0; i < quotes.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += "    {\n      \"preset\": ";
        append_preset(out, *quotes[i].preset);
        out += ",\n      \"results\": ";
        append_fields(out, quotes[i].fields, engine::result_fields, 6);
        append_quote(out, quotes[i], 6);
        out += "\n    }";
    }
    out += "\n  ]\n}\n";
}

}  // namespace pixtallo::app::quote::reports
