/*
 * Builds a document in out_: each call appends to it and returns the writer so calls can be
 * chained. take hands over the whole text once writing is done.
 */
#include "documents/html_writer.hpp"

#include <utility>

#include "documents/grouped_digits.hpp"
#include "documents/html_text.hpp"
#include "documents/text_lines.hpp"

namespace pixtallo::documents {

HtmlWriter& HtmlWriter::raw(std::string_view markup) {
    out_ += markup;
    return *this;
}

HtmlWriter& HtmlWriter::text(std::string_view text) {
    append_html_text(out_, text);
    return *this;
}

HtmlWriter& HtmlWriter::lines(std::string_view typed) {
    bool first = true;
    for (const std::string_view line : text_lines(typed)) {
        // The first line gets no <br>, so n lines give n−1 breaks, and each line goes through
        // escaping.
        raw(first ? "" : "<br>").text(line);
        first = false;
    }
    return *this;
}

HtmlWriter& HtmlWriter::count(std::int64_t value) {
    return text(grouped_count(value));
}

HtmlWriter& HtmlWriter::money(engine::quote::Fen amount) {
    return text(engine::quote::fen_to_grouped_text(amount));
}

std::string HtmlWriter::take() {
    return std::move(out_);
}

}  // namespace pixtallo::documents
