/*
 * Escapes the five characters that HTML treats as markup, byte by byte. append_html_text writes
 * onto an existing string, and html_text wraps it to return a fresh one.
 */
#include "documents/html_text.hpp"

namespace pixtallo::documents {

void append_html_text(std::string& out, std::string_view text) {
    // Reserves only the unescaped length; each entity written grows the string further.
    out.reserve(out.size() + text.size());
    // The bytes of a multi-byte UTF-8 character never match these ASCII cases, so they pass
    // through whole.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
}

std::string html_text(std::string_view text) {
    std::string out;
    append_html_text(out, text);
    return out;
}

}  // namespace pixtallo::documents
