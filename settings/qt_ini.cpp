#include "settings/qt_ini.hpp"

#include <vector>

#include "text/utf8.hpp"

namespace pixtallo::settings {
namespace {

constexpr std::string_view general_group = "General";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The file's logical lines: a '\' right before a line end joins the next line on, and a ';'
// outside quotes cuts the rest of its line off. Quotes do not reach past a line's end.
std::vector<std::string> logical_lines(std::string_view file) {
    if (file.starts_with(text::utf8_byte_order_mark)) {
        file.remove_prefix(text::utf8_byte_order_mark.size());
    }
    std::vector<std::string> lines(1);
    bool quoted = false;
    bool comment = false;
    for (std::size_t i = 0; i < file.size(); ++i) {
        const char c = file[i];
        if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n') {
                ++i;
            }
            lines.emplace_back();
            quoted = comment = false;
            continue;
        }
        if (comment) {
            continue;
        }
        if (c == '\\' && i + 1 < file.size()) {
            const char next = file[i + 1];
            if (next == '\n' || next == '\r') {  // continued on the next line
                i += next == '\r' && i + 2 < file.size() && file[i + 2] == '\n' ? 2u : 1u;
                continue;
            }
            lines.back() += c;
            lines.back() += next;
            ++i;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            comment = true;
            continue;
        }
        lines.back() += c;
    }
    return lines;
}

std::optional<std::string_view> section_of(std::string_view line) {
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') {
        return std::nullopt;
    }
    return line.substr(1, line.size() - 2);
}

bool is_digit_in(char c, int base) {
    if (base == 8) {
        return c >= '0' && c <= '7';
    }
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int digit_value(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// A character given by its code, as UTF-8; nothing for a code no character has.
void append_code_point(std::string& out, unsigned long code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return;
    }
    text::append_utf8(out, static_cast<char32_t>(code));
}

// The value's text: blanks outside quotes at either end dropped, quotes removed, escapes
// resolved.
std::string unescaped_value(std::string_view value) {
    std::string out;
    std::size_t kept = 0;  // out's length up to its last character that is not a trailing blank
    bool quoted = false;
    bool started = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            quoted = !quoted;
            started = true;
            kept = out.size();
            continue;
        }
        if (!quoted && is_blank(c)) {
            if (started) {
                out += c;
            }
            continue;
        }
        started = true;
        if (c != '\\' || i + 1 == value.size()) {
            out += c;
            kept = out.size();
            continue;
        }
        const char e = value[++i];
        switch (e) {
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'v': out += '\v'; break;
            case 'x':
            case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
                const int base = e == 'x' ? 16 : 8;
                unsigned long code = e == 'x' ? 0 : static_cast<unsigned long>(e - '0');
                while (i + 1 < value.size() && is_digit_in(value[i + 1], base) && code <= 0x10FFFF) {
                    code = code * static_cast<unsigned long>(base) +
                           static_cast<unsigned long>(digit_value(value[++i]));
                }
                append_code_point(out, code);
                break;
            }
            default: out += e; break;  // \" \' \? \\ and any other character stand for themselves
        }
        kept = out.size();
    }
    out.resize(quoted ? out.size() : kept);
    return out;
}

// What QSettings makes of a stored text that starts with '@'.
std::optional<std::string> variant_text(std::string text) {
    if (!text.starts_with('@')) {
        return text;
    }
    if (text.starts_with("@@")) {
        return text.substr(1);
    }
    if (text == "@Invalid()") {
        return std::nullopt;
    }
    for (const std::string_view wrapper : {"@String(", "@ByteArray("}) {
        if (text.starts_with(wrapper) && text.ends_with(')')) {
            return text.substr(wrapper.size(), text.size() - wrapper.size() - 1);
        }
    }
    return text;
}

}  // namespace

std::vector<QtIniEntry> qt_ini_entries(std::string_view file) {
    std::vector<QtIniEntry> entries;
    std::optional<std::string> group;
    for (const std::string& line : logical_lines(file)) {
        if (const auto section = section_of(line)) {
            group = std::string(*section);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!group || equals == std::string::npos) {
            continue;
        }
        const std::string_view name = trimmed(std::string_view(line).substr(0, equals));
        entries.push_back(
            {*group == general_group ? std::string(name) : *group + "/" + std::string(name),
             variant_text(unescaped_value(std::string_view(line).substr(equals + 1)))});
    }
    return entries;
}

std::optional<std::string> qt_ini_value(std::string_view file, std::string_view key) {
    for (QtIniEntry& entry : qt_ini_entries(file)) {
        if (entry.key == key) {
            return std::move(entry.value);
        }
    }
    return std::nullopt;
}

bool has_qt_ini_section(std::string_view file, std::string_view group) {
    for (const std::string& line : logical_lines(file)) {
        if (section_of(line) == group) {
            return true;
        }
    }
    return false;
}

}  // namespace pixtallo::settings
