// The local clock on POSIX: the moment now in the time zone TZ names, not UTC's, whichever way
// the zone lies from Greenwich.

#include "launch/local_time.hpp"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pixtallo::launch {
namespace {

// TZ for the test's length; the value before it comes back after.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* held = std::getenv("TZ")) {
            earlier_ = held;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() {
        if (earlier_) {
            ::setenv("TZ", earlier_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    std::optional<std::string> earlier_;
};

std::string shown(const engine::CalendarTime& t) {
    return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) +
           " " + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
           std::to_string(t.second);
}

engine::CalendarTime utc_at(std::time_t moment) {
    std::tm utc{};
    ::gmtime_r(&moment, &utc);
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

TEST(LocalTimeNow, IsTheClockOfTheUsersTimeZone) {
    const struct {
        const char* zone;
        std::time_t east_of_utc;  // seconds
    } zones[] = {
        {"UTC0", 0},
        {"CST-8", 8 * 3600},
        {"EST5", -5 * 3600},
        {"IST-5:30", 5 * 3600 + 30 * 60},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        const TimeZone in(z.zone);
        // Read again when the second turned over between the clock's reading and ours.
        bool compared = false;
        for (int attempt = 0; attempt < 3 && !compared; ++attempt) {
            const std::time_t before = std::time(nullptr);
            const engine::CalendarTime now = local_time_now();
            if (std::time(nullptr) == before) {
                EXPECT_EQ(shown(now), shown(utc_at(before + z.east_of_utc)));
                compared = true;
            }
        }
        EXPECT_TRUE(compared);
    }
}

}  // namespace
}  // namespace pixtallo::launch
