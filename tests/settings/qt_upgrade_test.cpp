// A Linux user of an older version: its Pixtallo.conf is carried into pixtallo.ini at the first
// start, and never again, and the old file is left as it was.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <vector>

#include "settings/os/os_settings_file.hpp"
#include "settings/store.hpp"

namespace pixtallo::settings {
namespace {

constexpr std::string_view old_conf =
    "[General]\nprices/card=1500\n\n[profile]\ncompany=\\x661f\\x8f89\\x5149\\x7535\n"
    "payment=\"a\\nb\"\n";

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(QtUpgrade, TheOldFileIsImportedOnceAndLeftAlone) {
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("pixtallo-upgrade-" + std::to_string(::getpid()));
    std::filesystem::remove_all(config);
    std::filesystem::create_directories(config / "Pixtallo");
    std::ofstream(config / "Pixtallo" / "Pixtallo.conf", std::ios::binary) << old_conf;
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    const auto first = user_settings_file();
    Store store(*first);
    EXPECT_EQ(store.read("prices/card"), "1500");
    EXPECT_EQ(store.read("profile/company"), "星辉光电");
    EXPECT_EQ(store.read("profile/payment"), "a\nb");
    const std::vector<Setting> saved = {{"prices/card", "1600"}};
    ASSERT_TRUE(store.save(saved));

    const auto next_start = user_settings_file();
    EXPECT_EQ(Store(*next_start).read("prices/card"), "1600");
    EXPECT_EQ(file_text(config / "Pixtallo" / "Pixtallo.conf"), old_conf);
    EXPECT_EQ(file_text(config / "Pixtallo" / "pixtallo.ini"),
              "\xEF\xBB\xBF[Pixtallo]\r\nprices/card=1600\r\nprofile/company=星辉光电\r\n"
              "profile/payment=a\\nb\r\n");
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(config);
}

}  // namespace
}  // namespace pixtallo::settings
