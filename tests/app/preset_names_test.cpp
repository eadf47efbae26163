#include "app/quote/preset_names.hpp"

#include <gtest/gtest.h>

namespace pixtallo::app::quote {
namespace {

// The hint lists the keys as they are accepted, joined as a person would write them, and the
// name itself is quoted with its control bytes escaped.
TEST(UnknownPresetMessage, NamesTheNearestKeysAfterTheQuotedName) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"P99", "unknown preset 'P99'"},
        {"", "unknown preset ''"},
        {"5.0-4900", "unknown preset '5.0-4900'; did you mean 5.0-4090?"},
        {"P10-4190", "unknown preset 'P10-4190'; did you mean P10-4090 or P10-4590?"},
        {"P1-4090", "unknown preset 'P1-4090'; did you mean P16-4090 or P10-4090?"},
        {"P10", "unknown preset 'P10'; did you mean P10-4090, P10-4590 or P10-3590?"},
        {"P10-409\n", "unknown preset 'P10-409\\x0A'; did you mean P10-4090?"},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(unknown_preset_message(name), message) << name;
    }
}

// The same for a batch row's 问题, in Chinese punctuation: "、" between keys, "或" before the last.
TEST(UnknownPresetMessage, InChineseForOfficeStaff) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"P99", "未知型号 'P99'"},
        {"P5-3590", "未知型号 'P5-3590'，是否为 5.0-3590？"},
        {"P10-4190", "未知型号 'P10-4190'，是否为 P10-4090 或 P10-4590？"},
        {"P10", "未知型号 'P10'，是否为 P10-4090、P10-4590 或 P10-3590？"},
        {"P10-409\n", "未知型号 'P10-409\\x0A'，是否为 P10-4090？"},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(unknown_preset_in_chinese(name), message) << name;
    }
}

}  // namespace
}  // namespace pixtallo::app::quote
