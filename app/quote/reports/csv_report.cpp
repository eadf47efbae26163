/*
 * Writes the all-presets CSV: a header of preset, button and caption, then the input and result
 * field names, followed by one row per quote with its cells in the same column order.
 */
#include "app/quote/csv/field_columns.hpp"
#include "app/quote/reports/reports.hpp"
#include "text/csv_cell.hpp"

namespace pixtallo::app::quote::reports {

void append_csv_quotes(std::string& out, std::span<const PresetQuote> quotes) {
    out += "preset,button,caption,";
    csv::append_field_names(out, engine::input_fields);
    out += ',';
    csv::append_field_names(out, engine::result_fields);
    out += text::csv_line_end;
    for (const PresetQuote& quote : quotes) {
        // A product has no button; its 名称 is its key and its caption.
        const engine::PresetEntry* preset = quote.model.preset;
        // Key and caption can be a product's typed 名称, so they go through append_csv_user_text;
        // the button, empty for a product, is written with append_csv_cell.
        text::append_csv_user_text(out, model_key(quote.model));
        out += ',';
        text::append_csv_cell(out, preset != nullptr ? preset->button : "");
        out += ',';
        text::append_csv_user_text(out, preset != nullptr ? preset->caption : quote.model.name);
        out += ',';
        csv::append_field_texts(out, quote.fields, engine::input_fields);
        out += ',';
        csv::append_result_texts(out, quote.fields);
        out += text::csv_line_end;
    }
}

}  // namespace pixtallo::app::quote::reports
