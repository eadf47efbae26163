#include "engine/quote/sheet_heading.hpp"

#include <cstdio>

namespace pixtallo::engine::quote {

std::string sheet_number(const CalendarTime& time, int copy) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    std::string number = stamp;
    if (copy > 1) {
        number += '-' + std::to_string(copy);
    }
    return number;
}

std::string sheet_date(const CalendarTime& time) {
    return std::to_string(time.year) + "年" + std::to_string(time.month) + "月" +
           std::to_string(time.day) + "日";
}

std::string sheet_file_name(std::string_view prefix, std::string_view number) {
    std::string name(prefix);
    name += '-';
    name += number;
    name += ".html";
    return name;
}

}  // namespace pixtallo::engine::quote
