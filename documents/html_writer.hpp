#pragma once
// An HTML text written piece by piece: markup as it is, and every other text escaped, so that what
// a user typed never becomes markup.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/quote/money.hpp"

namespace pixtallo::documents {

class HtmlWriter {
  public:
    // Markup of our own, written as it is.
    HtmlWriter& raw(std::string_view markup);
    // A text, escaped.
    HtmlWriter& text(std::string_view text);
    // A text that may hold line breaks: each line escaped, the breaks kept as <br>.
    HtmlWriter& lines(std::string_view typed);
    // A count with its thousands separated: 213281250 -> "213,281,250".
    HtmlWriter& count(std::int64_t value);
    // An amount in yuan with two decimals, thousands separated.
    HtmlWriter& money(engine::quote::Fen amount);

    std::string take();

  private:
    std::string out_;
};

}  // namespace pixtallo::documents
