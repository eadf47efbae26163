// Either window's settings file gives the command line the same profile.

#include "settings/setting_in_file.hpp"

#include <gtest/gtest.h>

namespace pixtallo::settings {
namespace {

TEST(SettingInFile, ReadsEitherLayout) {
    const std::string_view qt = "[profile]\ncompany=\"甲, 乙\"\n";
    const std::string_view windows = "\xEF\xBB\xBF[Pixtallo]\r\nprofile/company=甲, 乙\r\n";
    EXPECT_EQ(setting_in_file(qt, "profile/company"), "甲, 乙");
    EXPECT_EQ(setting_in_file(windows, "profile/company"), "甲, 乙");
    EXPECT_EQ(setting_in_file(qt, "profile/web"), std::nullopt);
    EXPECT_EQ(setting_in_file(windows, "profile/web"), std::nullopt);
    EXPECT_EQ(setting_in_file("", "profile/web"), std::nullopt);
}

}  // namespace
}  // namespace pixtallo::settings
