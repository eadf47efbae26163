#include "app/quote/cli/local_time.hpp"

#include <ctime>

namespace pixtallo::app::quote::cli {

documents::CalendarTime local_time_now() {
    const std::time_t now = std::time(nullptr);
    // Standard C on every platform; the program has one thread, so the shared result is safe.
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) {
        local = std::gmtime(&now);
    }
    if (local == nullptr) {
        return {1970, 1, 1, 0, 0, 0};
    }
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
            local->tm_hour,        local->tm_min,     local->tm_sec};
}

}  // namespace pixtallo::app::quote::cli
