#include "engine/quote/text_lines.hpp"

#include "text/display_width.hpp"
#include "text/split.hpp"

namespace pixtallo::engine::quote {

std::vector<std::string_view> text_lines(std::string_view text) {
    std::vector<std::string_view> lines = text::split_at_characters(text, "\n");
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    if (lines.empty()) {
        lines.emplace_back();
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

}  // namespace pixtallo::engine::quote
