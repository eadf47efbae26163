/*
 * Builds a quote's chat summary one line at a time from the quote's figures. outer_size_text gives
 * the outer size, while grouped_count and fen_to_grouped_text add the thousands separators.
 */
#include "documents/quote_summary.hpp"

#include "documents/grouped_digits.hpp"
#include "documents/outer_size.hpp"

namespace pixtallo::documents {

using engine::quote::fen_to_grouped_text;
using engine::quote::Quote;

std::string quote_summary(const Quote& quote) {
    std::string text;
    text += quote.model;
    text += "\n";
    text += outer_size_label;
    text += "：" + outer_size_text(quote.screen_width, quote.screen_height) + "\n";
    text += "面积：" + quote.screen_area + " 平方米\n";
    // quote.unit is turned into a std::string so that the + chain after it builds a single string.
    text += std::string(quote.unit) + "：" + grouped_count(quote.modules_across) + " × " +
            grouped_count(quote.modules_down) + " = " + grouped_count(quote.modules) + " 块\n";
    text += "分辨率：" + grouped_count(quote.pixels_across) + " × " +
            grouped_count(quote.pixels_down) + "\n";
    text += "总价：" + fen_to_grouped_text(quote.total) + " 元\n";
    text += "大写：" + quote.total_in_capitals + "\n";
    return text;
}

}  // namespace pixtallo::documents
