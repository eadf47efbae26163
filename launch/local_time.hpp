#pragma once
// The user's local clock, read the one way on each platform: the window's sheets and the command
// line's sheets get their numbers and dates from the same reading.

#include "engine/calendar_time.hpp"

namespace pixtallo::launch {

// The moment now in the user's time zone (Windows: GetLocalTime; POSIX: localtime_r, falling back
// to UTC when the local time cannot be had, and to 1970-01-01 00:00:00 when neither can).
engine::CalendarTime local_time_now();

}  // namespace pixtallo::launch
