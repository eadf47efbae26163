#pragma once
// The appends every platform's services must make alike: each reads what the file holds and adds
// exactly what it is given, at the end, and appends to one file take turns.

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

#include "launch/process_services.hpp"

namespace pixtallo::test {

// Appends to `path`, a file not there yet, step by step, checking the file's whole text after
// each step with `contents`.
template <class Contents>
void expect_appends_at_the_end(launch::ProcessServices& services, const std::string& path,
                               Contents&& contents) {
    struct Step {
        const char* bytes;
        const char* held;
        const char* after;
    };
    const Step steps[] = {
        {"header\r\n", "", "header\r\n"},
        {"row", "header\r\n", "header\r\nrow"},
        {"", "header\r\nrow", "header\r\nrow"},  // nothing to add: nothing written
        {"\r\nnext\n", "header\r\nrow", "header\r\nrow\r\nnext\n"},
    };
    for (const Step& step : steps) {
        std::string held = "(not asked)";
        const launch::AppendResult result =
            services.append_to_file(path, [&](std::string_view bytes) {
                held = bytes;
                return std::string(step.bytes);
            });
        EXPECT_TRUE(result.appended) << result.error;
        EXPECT_EQ(held, step.held) << step.bytes;
        EXPECT_EQ(contents(path), step.after);
    }
}

// Two windows that find the log missing at the same moment: a second append to `path`, started
// while the first decides what to write, reads what the first wrote, so only one writes the
// header.
template <class Contents>
void expect_appends_to_take_turns(launch::ProcessServices& services, const std::string& path,
                                  Contents&& contents) {
    const auto next = [](std::string_view held, const char* row) {
        return (held.empty() ? std::string("header\r\n") : std::string()) + row;
    };
    std::mutex mutex;
    std::condition_variable decided;
    bool second_decided = false;
    std::string second_held = "(not asked)";
    launch::AppendResult second_result{};
    std::thread second;
    const launch::AppendResult first = services.append_to_file(path, [&](std::string_view held) {
        second = std::thread([&] {
            second_result = services.append_to_file(path, [&](std::string_view bytes) {
                const std::lock_guard lock(mutex);
                second_held = bytes;
                second_decided = true;
                decided.notify_all();
                return next(bytes, "row 2\r\n");
            });
        });
        // Unless the file's lock holds it back, the second append decides now, on an empty file.
        std::unique_lock lock(mutex);
        decided.wait_for(lock, std::chrono::seconds(1), [&] { return second_decided; });
        return next(held, "row 1\r\n");
    });
    second.join();
    EXPECT_TRUE(first.appended) << first.error;
    EXPECT_TRUE(second_result.appended) << second_result.error;
    EXPECT_EQ(second_held, "header\r\nrow 1\r\n");
    EXPECT_EQ(contents(path), "header\r\nrow 1\r\nrow 2\r\n");
}

}  // namespace pixtallo::test
