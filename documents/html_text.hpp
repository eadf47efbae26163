#pragma once
// Text placed into HTML: every character that could open markup or close an attribute is written
// as an entity, so a field's text shows exactly as typed and never becomes markup.

#include <string>
#include <string_view>

namespace pixtallo::documents {

// Appends `text` with & < > " ' written as &amp; &lt; &gt; &quot; &#39;; every other byte as it is.
void append_html_text(std::string& out, std::string_view text);

std::string html_text(std::string_view text);

}  // namespace pixtallo::documents
