/*
 * Makes a sheet's number and date from a calendar time. It makes the file name from a prefix, the
 * number and a cleaned customer name, relying on customer_file_part to keep that name usable on
 * both systems.
 */
#include "documents/sheet_heading.hpp"

#include <cstdio>

#include "text/utf8.hpp"

namespace pixtallo::documents {

std::string sheet_number(const engine::CalendarTime& time, int copy) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    std::string number = stamp;
    // Copy 1, or any lower value, gives the bare stamp.
    if (copy > 1) {
        number += '-' + std::to_string(copy);
    }
    return number;
}

std::string sheet_date(const engine::CalendarTime& time) {
    // Month and day are written without leading zeros, unlike in sheet_number.
    return std::to_string(time.year) + "年" + std::to_string(time.month) + "月" +
           std::to_string(time.day) + "日";
}

std::string sheet_file_name(std::string_view prefix, std::string_view number,
                            std::string_view customer) {
    std::string name(prefix);
    name += '-';
    name += number;
    // An empty part adds no dash either.
    if (const std::string part = customer_file_part(customer); !part.empty()) {
        name += '-';
        name += part;
    }
    name += ".html";
    return name;
}

std::string customer_file_part(std::string_view customer) {
    constexpr std::size_t max_characters = 40;
    constexpr std::string_view refused = "\\/:*?\"<>|";
    std::string part;
    std::size_t characters = 0;
    // Only kept characters count toward the 40; dropped ones do not.
    for (std::size_t pos = 0; pos < customer.size() && characters < max_characters;) {
        const text::DecodedChar c = text::decode_utf8_at(customer, pos);
        pos += c.length;
        if (!c.valid || c.code_point < 0x20 || c.code_point == 0x7F ||
            (c.code_point < 0x80 &&
             refused.find(static_cast<char>(c.code_point)) != std::string_view::npos)) {
            continue;
        }
        // Blanks are skipped only before the first kept character; blanks inside the name stay.
        if (part.empty() && (c.code_point == ' ' || c.code_point == 0x3000)) {
            continue;  // blanks before the name
        }
        text::append_utf8(part, c.code_point);
        ++characters;
    }
    // Windows drops blanks and dots that end a name; they end the part nowhere.
    constexpr std::string_view ideographic_space = "\u3000";
    // Trims repeatedly until no blank or dot ends the part: a name ending in a dot, a space and
    // U+3000 loses all three. The cut at 40 comes first, so the result can be shorter than 40.
    for (;;) {
        if (!part.empty() && (part.back() == ' ' || part.back() == '.')) {
            part.pop_back();
        } else if (part.ends_with(ideographic_space)) {
            part.resize(part.size() - ideographic_space.size());
        } else {
            return part;
        }
    }
}

}  // namespace pixtallo::documents
