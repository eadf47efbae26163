/*
 * Turns the window's small hypertext markup into a flat list of runs and a list of link addresses.
 * A Parser walks the content once, gathering plain characters into a pending text that becomes a
 * Text run whenever a tag, line break or tab starts a new run, or the content ends. Every run
 * carries the index of the link open at that point, which "<a ...>" sets and "</a>" clears.
 * Entities are decoded as they are met, and tags other than a, /a and br are dropped with their
 * text kept.
 */
#include "ui/hypertext/hypertext.hpp"

#include <charconv>
#include <cstdint>

#include "text/ascii_case.hpp"
#include "text/utf8.hpp"

namespace pixtallo::ui {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The character an entity stands for, from the text between "&" and ";"; none when unknown.
std::optional<char32_t> entity_character(std::string_view name) {
    if (name == "amp")
        return U'&';
    if (name == "lt")
        return U'<';
    if (name == "gt")
        return U'>';
    if (name == "quot")
        return U'"';
    if (name == "apos")
        return U'\'';
    if (name == "nbsp")
        return U'\u00A0';
    // Numeric references: "&#38;" is decimal and "&#x26;" hex. The digits must all parse and give
    // a code point from 1 to 0x10FFFF outside the surrogate range; "&#x;" or "&#12a;" stay as
    // text.
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t cp = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        const bool whole = error == std::errc() && end == digits.data() + digits.size();
        if (whole && !digits.empty() && cp > 0 && cp <= 0x10FFFF &&
            !(cp >= 0xD800 && cp <= 0xDFFF)) {
            return static_cast<char32_t>(cp);
        }
    }
    return std::nullopt;
}

// Where the tag that starts at content[open] ("<") ends (">"), or npos when it never does. A
// ">" inside a double-quoted value does not end it, unless the quote is never closed.
std::size_t tag_end(std::string_view content, std::size_t open) {
    bool quoted = false;
    for (std::size_t i = open + 1; i < content.size(); ++i) {
        if (content[i] == '"') {
            quoted = !quoted;
        } else if (content[i] == '>' && !quoted) {
            return i;
        }
    }
    // With an unclosed quote the first ">" after the "<" ends the tag after all, so a stray quote
    // cannot swallow the rest of the content.
    return quoted ? content.find('>', open + 1) : std::string_view::npos;
}

class Parser {
  public:
    Hypertext parse(std::string_view content) {
        std::size_t i = 0;
        while (i < content.size()) {
            const char c = content[i];
            if (c == '<') {
                const std::size_t end = tag_end(content, i);
                if (end != std::string_view::npos) {
                    tag(content.substr(i + 1, end - i - 1));
                    i = end + 1;
                    continue;
                }
                text_ += c;  // a "<" that opens no tag is text
            } else if (c == '&') {
                // The name may be at most 11 characters ("&" to ";" spanning 12 or fewer), so an
                // "&" in plain prose does not reach a ";" far away. An unknown or too-distant
                // entity leaves the "&" as text and carries on from the next character.
                const std::size_t semicolon = content.find(';', i + 1);
                const auto cp = semicolon == std::string_view::npos || semicolon - i > 12
                                    ? std::nullopt
                                    : entity_character(content.substr(i + 1, semicolon - i - 1));
                if (cp) {
                    text::append_utf8(text_, *cp);
                    i = semicolon + 1;
                    continue;
                }
                text_ += c;
            } else if (c == '\n') {
                push(RunKind::LineBreak);
            } else if (c == '\t') {
                push(RunKind::Tab);
            } else if (c != '\r') {
                text_ += c;
            }
            ++i;
        }
        flush_text();
        return std::move(document_);
    }

  private:
    void tag(std::string_view inside) {
        std::size_t name_end = 0;
        // The name ends at a blank or "/", so "<br/>" and "<br >" both read as "br".
        while (name_end < inside.size() && !is_blank(inside[name_end]) && inside[name_end] != '/') {
            ++name_end;
        }
        if (name_end == 0 && !inside.empty() && inside[0] == '/') {  // a closing tag
            std::size_t end = 1;
            while (end < inside.size() && !is_blank(inside[end])) {
                ++end;
            }
            if (text::equal_ignoring_ascii_case(inside.substr(1, end - 1), "a")) {
                // The text before "</a>" is flushed while link_ still holds, so it stays part of
                // the link.
                flush_text();
                link_.reset();
            }
            return;
        }
        const std::string_view name = inside.substr(0, name_end);
        if (text::equal_ignoring_ascii_case(name, "a")) {
            // Flushing first keeps text before the tag out of the new link; an "<a>" met while a
            // link is open starts a new link without closing the old one into any run.
            flush_text();
            link_ = document_.links.size();
            document_.links.emplace_back(href_address(inside));
        } else if (text::equal_ignoring_ascii_case(name, "br")) {
            push(RunKind::LineBreak);
        }
    }

    void push(RunKind kind) {
        // The pending text goes first so the runs keep the content's order.
        flush_text();
        document_.runs.push_back({kind, {}, link_});
    }

    void flush_text() {
        if (!text_.empty()) {
            document_.runs.push_back({RunKind::Text, std::move(text_), link_});
            // A moved-from string is only valid, not surely empty, so it is cleared before more
            // text is gathered.
            text_.clear();
        }
    }

    Hypertext document_;
    std::string text_;
    std::optional<std::size_t> link_;
};

}  // namespace

// Finds the first "href" attribute that follows a blank and has "=" after it; a quoted value runs
// to its closing quote (or the end of the tag), an unquoted one to the next blank. For 'a href =
// "x y"' it gives "x y"; with no such attribute it gives an empty view into nothing.
std::string_view href_address(std::string_view tag) {
    for (std::size_t at = 0; at + 4 <= tag.size(); ++at) {
        // An attribute name starts after a blank.
        if (at == 0 || !is_blank(tag[at - 1]) ||
            !text::equal_ignoring_ascii_case(tag.substr(at, 4), "href")) {
            continue;
        }
        std::size_t i = at + 4;
        while (i < tag.size() && is_blank(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && is_blank(tag[i])) {
            ++i;
        }
        if (i < tag.size() && tag[i] == '"') {
            const std::size_t close = tag.find('"', i + 1);
            return tag.substr(
                i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
        }
        std::size_t end = i;
        while (end < tag.size() && !is_blank(tag[end])) {
            ++end;
        }
        return tag.substr(i, end - i);
    }
    return {};
}

Hypertext parse_hypertext(std::string_view content) {
    return Parser().parse(content);
}

}  // namespace pixtallo::ui
