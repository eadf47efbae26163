#include "documents/text_lines.hpp"

#include "text/display_width.hpp"

namespace pixtallo::documents {

// Cut at every "\n" byte: in UTF-8 it is never part of another character, and a text with invalid
// bytes before it (cut short, or typed in another code page) still breaks there.
std::vector<std::string_view> text_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (start < text.size() || lines.empty()) {
        lines.push_back(text.substr(start));
    }
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    return lines;
}

std::size_t printed_line_count(std::string_view text, std::size_t columns) {
    std::size_t count = 0;
    for (const std::string_view line : text_lines(text)) {
        const std::size_t width = text::display_width(line);
        count += width == 0 ? 1 : (width + columns - 1) / columns;
    }
    return count;
}

}  // namespace pixtallo::documents
