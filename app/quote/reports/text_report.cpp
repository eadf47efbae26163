#include <string>

#include "app/quote/reports/reports.hpp"
#include "app/quote/reports/text_table.hpp"
#include "documents/outer_size.hpp"

namespace pixtallo::app::quote::reports {
namespace {

template <std::size_t N>
void add_labelled(TextTable& table, const engine::FieldTexts& fields,
                  const std::array<engine::Field, N>& which) {
    for (const engine::Field field : which) {
        table.add_row({std::string(engine::field_label(field)), fields.text(field)});
    }
}

}  // namespace

void append_text_quote(std::string& out, const PresetQuote& quote) {
    if (const engine::PresetEntry* preset = quote.model.preset) {
        out += preset->caption;
        out += " (";
        out += preset->key;
        out += ", ";
        out += preset->button;
        out += ")\n\n";
    } else {
        out += quote.model.name;
        out += " (";
        out += quote.model.unit;
        out += ")\n\n";
    }
    TextTable table({Align::Left, Align::Left});
    add_labelled(table, quote.fields, engine::input_fields);
    table.add_row({});
    add_labelled(table, quote.fields, engine::result_fields);
    // The outer size once more in the words of the sheets and the clipboard text.
    table.add_row({});
    table.add_row({std::string(documents::outer_size_label),
                   documents::outer_size_text(quote.fields.text(engine::Field::ScreenWidth),
                                              quote.fields.text(engine::Field::ScreenHeight))});
    table.render(out);
}

void append_text_comparison(std::string& out, std::span<const PresetQuote> quotes) {
    TextTable inputs({Align::Left, Align::Left});
    add_labelled(inputs, quotes.front().fields, engine::input_fields);
    inputs.render(out);
    out += '\n';

    std::vector<Align> columns{Align::Left};
    std::vector<std::string> heading{"preset"};
    for (const engine::Field field : engine::result_fields) {
        columns.push_back(Align::Right);
        heading.emplace_back(engine::field_name(field));
    }
    TextTable results(std::move(columns));
    results.add_row(std::move(heading));
    for (const PresetQuote& quote : quotes) {
        std::vector<std::string> row{std::string(model_key(quote.model))};
        for (const engine::Field field : engine::result_fields) {
            row.push_back(quote.fields.text(field));
        }
        results.add_row(std::move(row));
    }
    results.render(out);
}

}  // namespace pixtallo::app::quote::reports
