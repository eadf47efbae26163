#pragma once
// A sheet's markup without the quote block it carries: the block is data, neither shown nor run.

#include <string>
#include <string_view>

#include "documents/quote_block.hpp"

namespace pixtallo::test {

inline std::string without_quote_block(std::string_view html) {
    const std::optional<std::string_view> json = documents::quote_block_json(html);
    if (!json) {
        return std::string(html);
    }
    const std::size_t start =
        html.rfind("<script", static_cast<std::size_t>(json->data() - html.data()));
    const std::size_t end =
        html.find("</script>\n", start) + std::string_view("</script>\n").size();
    return std::string(html.substr(0, start)) + std::string(html.substr(end));
}

}  // namespace pixtallo::test
