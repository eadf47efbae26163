#include <windows.h>

#include "launch/local_time.hpp"

namespace pixtallo::launch {

engine::CalendarTime local_time_now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace pixtallo::launch
