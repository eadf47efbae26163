#include <ctime>

#include "launch/local_time.hpp"

namespace pixtallo::launch {

engine::CalendarTime local_time_now() {
    const std::time_t now = std::time(nullptr);
    std::tm read{};
    if (::localtime_r(&now, &read) == nullptr && ::gmtime_r(&now, &read) == nullptr) {
        return {1970, 1, 1, 0, 0, 0};
    }
    return {read.tm_year + 1900, read.tm_mon + 1, read.tm_mday,
            read.tm_hour,        read.tm_min,     read.tm_sec};
}

}  // namespace pixtallo::launch
