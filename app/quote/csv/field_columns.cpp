/*
 * Writes header names and row cells for a list of engine fields, comma-separated with no comma
 * before the first.
 */
#include "app/quote/csv/field_columns.hpp"

#include "text/csv_cell.hpp"

namespace pixtallo::app::quote::csv {

void append_field_names(std::string& out, std::span<const engine::Field> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The separator goes before every cell but the first, so there is no trailing comma.
        if (i > 0) {
            out += ',';
        }
        out += engine::field_name(fields[i]);
    }
}

void append_field_texts(std::string& out, const engine::FieldTexts& texts,
                        std::span<const engine::Field> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        // Each text may need quoting, so it goes through text::append_csv_cell.
        text::append_csv_cell(out, texts.text(fields[i]));
    }
}

void append_result_texts(std::string& out, const engine::FieldTexts& texts) {
    for (std::size_t i = 0; i < engine::result_fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        // Appended as is, with no quoting pass.
        out += texts.text(engine::result_fields[i]);
    }
}

}  // namespace pixtallo::app::quote::csv
