#pragma once
// UTF-8 test text in GB18030, as Excel saves a CSV file on a Chinese Windows.

#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "text/gb18030.hpp"

namespace pixtallo::test {

inline std::string gb18030(std::string_view utf8) {
    std::string bytes;
    EXPECT_TRUE(text::append_gb18030(bytes, utf8));
    return bytes;
}

}  // namespace pixtallo::test
