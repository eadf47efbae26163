#include "settings/windows_ini.hpp"

#include <vector>

#include "text/utf8.hpp"

namespace pixtallo::settings {
namespace {

constexpr std::string_view section_line = "[Pixtallo]";

std::string escaped(std::string_view text, bool key) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\' || (key && c == '=') ||
                   (key && i == 0 && (c == ';' || c == '#' || c == '['))) {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// The file's lines without their line ends; a final line end makes no empty last line.
std::vector<std::string_view> lines_of(std::string_view file) {
    if (file.starts_with(text::utf8_byte_order_mark)) {
        file.remove_prefix(text::utf8_byte_order_mark.size());
    }
    std::vector<std::string_view> lines;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        std::string_view line = file.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    }
    return lines;
}

// The key of an entry line; none for sections, comments and lines without an unescaped '='.
std::optional<std::string> key_of(std::string_view line, std::size_t& equals) {
    if (line.empty() || line[0] == ';' || line[0] == '#' || line[0] == '[') {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '=') {
            equals = i;
            return unescaped(line.substr(0, i));
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ini_entries(std::string_view file) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string_view line : lines_of(file)) {
        std::size_t equals = 0;
        if (std::optional<std::string> key = key_of(line, equals)) {
            entries.emplace_back(std::move(*key), unescaped(line.substr(equals + 1)));
        }
    }
    return entries;
}

std::optional<std::string> ini_value(std::string_view file, std::string_view key) {
    for (auto& [entry_key, value] : ini_entries(file)) {
        if (entry_key == key) {
            return std::move(value);
        }
    }
    return std::nullopt;
}

std::string ini_with_value(std::string_view file, std::string_view key,
                           std::optional<std::string_view> value) {
    const std::string entry =
        value ? escaped(key, true) + "=" + escaped(*value, false) : std::string();
    std::vector<std::string_view> lines = lines_of(file);
    bool placed = !value;
    std::vector<std::string_view> kept;
    for (const std::string_view line : lines) {
        std::size_t equals = 0;
        if (key_of(line, equals) != key) {
            kept.push_back(line);
        } else if (!placed) {  // the first entry takes the new value, later ones go
            kept.push_back(entry);
            placed = true;
        }
    }
    if (!placed) {
        if (kept.empty()) {
            kept.push_back(section_line);
        }
        kept.push_back(entry);
    }
    std::string out(text::utf8_byte_order_mark);
    for (const std::string_view line : kept) {
        out.append(line).append("\r\n");
    }
    return out;
}

}  // namespace pixtallo::settings
