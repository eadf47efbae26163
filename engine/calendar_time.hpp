#pragma once
// A moment as the user reads it on the calendar and the clock: what sheets are numbered and dated
// from, and what the desktop services read the local clock into.

namespace pixtallo::engine {

struct CalendarTime {
    int year;
    int month;  // 1..12
    int day;
    int hour;
    int minute;
    int second;
};

}  // namespace pixtallo::engine
