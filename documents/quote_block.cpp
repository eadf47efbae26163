/*
 * Wraps a project's JSON in the script element a kept sheet carries, and finds that JSON again in
 * a sheet's HTML; both directions use the same start tag, so writer and reader must keep it
 * identical.
 */
#include "documents/quote_block.hpp"

#include "documents/project_json.hpp"

namespace pixtallo::documents {
namespace {

constexpr std::string_view block_start = "<script type=\"application/json\" id=\"pixtallo-quote\">";
constexpr std::string_view block_end = "</script>";

}  // namespace

std::string quote_block(const Project& project) {
    const std::string json = project_json(project);
    std::string block(block_start);
    block.reserve(block.size() + json.size() + block_end.size() + 16);
    // A '<' of the JSON lies inside a string, where "\/" and "\u003c" mean what they replace.
    for (std::size_t i = 0; i < json.size(); ++i) {
        // A '<' as the very last byte has no next byte to test and is copied as it is.
        const bool next_slash = i + 1 < json.size() && json[i + 1] == '/';
        const bool next_bang = i + 1 < json.size() && json[i + 1] == '!';
        if (json[i] == '<' && next_slash) {
            // Adds '<' and a backslash; the '/' is copied on the next pass, giving <\/, which JSON
            // reads as "</".
            block += "<\\";
        } else if (json[i] == '<' && next_bang) {
            block += "\\u003c";
        } else {
            block += json[i];
        }
    }
    block += block_end;
    block += '\n';
    return block;
}

std::optional<std::string_view> quote_block_json(std::string_view html) {
    const std::size_t start = html.find(block_start);
    if (start == html.npos) {
        return std::nullopt;
    }
    const std::size_t json = start + block_start.size();
    const std::size_t end = html.find(block_end, json);
    if (end == html.npos) {
        return std::nullopt;
    }
    // A view into html, so it is valid only while the caller keeps html alive.
    return html.substr(json, end - json);
}

}  // namespace pixtallo::documents
