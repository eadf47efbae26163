#pragma once
// The engine's fields as CSV columns, as every CSV output writes them: each headed by the field's
// name and holding the text the engine wrote into it.

#include <span>
#include <string>

#include "engine/fields.hpp"

namespace pixtallo::app::quote::csv {

// Appends the names of `fields`, comma-separated: their headings in a header row. Field names
// never need quotes.
void append_field_names(std::string& out, std::span<const engine::Field> fields);

// Appends the texts of `fields`, comma-separated, each quoted where it must be: their cells in a
// row.
void append_field_texts(std::string& out, const engine::FieldTexts& texts,
                        std::span<const engine::Field> fields);

// Appends the eleven results, comma-separated. The procedure writes them with number_to_text,
// whose texts never hold a comma, a quote or a line break, so none is looked for.
void append_result_texts(std::string& out, const engine::FieldTexts& texts);

}  // namespace pixtallo::app::quote::csv
