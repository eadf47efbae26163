#pragma once
// The appends every platform's services must make alike: each learns how the file ends and adds
// exactly what it is given, at the end.

#include <gtest/gtest.h>
#include <string>

#include "launch/process_services.hpp"

namespace pixtallo::launch::test {

// Appends to `path`, a file not there yet, step by step, checking the file's whole text after
// each step with `contents`.
template <class Contents>
void expect_appends_at_the_end(ProcessServices& services, const std::string& path,
                               Contents&& contents) {
    struct Step {
        const char* bytes;
        FileEnd seen;
        const char* after;
    };
    const Step steps[] = {
        {"header\r\n", FileEnd::Empty, "header\r\n"},
        {"row", FileEnd::LineEnd, "header\r\nrow"},
        {"", FileEnd::NoLineEnd, "header\r\nrow"},  // nothing to add: nothing written
        {"\r\nnext\n", FileEnd::NoLineEnd, "header\r\nrow\r\nnext\n"},
    };
    for (const Step& step : steps) {
        FileEnd seen{};
        const AppendResult result = services.append_to_file(path, [&](FileEnd end) {
            seen = end;
            return std::string(step.bytes);
        });
        EXPECT_TRUE(result.appended) << result.error;
        EXPECT_EQ(seen, step.seen) << step.bytes;
        EXPECT_EQ(contents(path), step.after);
    }
}

}  // namespace pixtallo::launch::test
