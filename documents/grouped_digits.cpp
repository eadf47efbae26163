/*
 * Groups the whole part of a decimal text by thousands, keeping its sign and fraction; a text with
 * nothing before the point, or one that fails read_decimal, comes back unchanged.
 */
#include "documents/grouped_digits.hpp"

#include <algorithm>

#include "engine/decimal.hpp"

namespace pixtallo::documents {

std::string grouped_digits(std::string_view number) {
    const std::size_t sign = number.starts_with('-') ? 1 : 0;
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::string_view whole = number.substr(sign, point - sign);
    const std::string_view fraction = number.substr(point);
    if (whole.empty() || !engine::read_decimal(number, {})) {
        return std::string(number);
    }
    std::string text(number.substr(0, sign));
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so "2437"
        // gets one comma, before the '4'.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            text += ',';
        }
        text += whole[i];
    }
    return text.append(fraction);
}

std::string grouped_count(std::int64_t count) {
    return grouped_digits(std::to_string(count));
}

}  // namespace pixtallo::documents
