/*
 * Joins width and height as given, unparsed, with " × " between them and " 米" after.
 */
#include "documents/outer_size.hpp"

namespace pixtallo::documents {

std::string outer_size_text(std::string_view width, std::string_view height) {
    std::string text(width);
    text += " × ";
    text += height;
    text += " 米";
    return text;
}

}  // namespace pixtallo::documents
