// The settings file on disk: two windows saving at once, each with its own store on the file.

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "settings/os/os_settings_file.hpp"
#include "settings/store.hpp"

namespace pixtallo::settings {
namespace {

constexpr int saves = 200;
constexpr int profile_keys = 16;

// The profile, all of its keys marked with the window that saved it, and a count of its own.
std::vector<Setting> profile_of(const std::string& window, int count) {
    std::vector<Setting> group;
    for (int key = 0; key < profile_keys; ++key) {
        group.push_back({"profile/" + std::to_string(key), window + std::to_string(count)});
    }
    group.push_back({window + "/saved", std::to_string(count)});
    return group;
}

class SettingsFileOnDisk : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("pixtallo-settings-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path path() const { return folder_ / "Pixtallo" / "pixtallo.ini"; }

  private:
    std::filesystem::path folder_;
};

TEST_F(SettingsFileOnDisk, TwoStoresSavingAtOnceLoseNothing) {
    const auto save_all = [&](const std::string& window) {
        const auto file = settings_file_at(path());
        Store store(*file);
        for (int count = 1; count <= saves; ++count) {
            EXPECT_TRUE(store.save(profile_of(window, count)));
        }
    };
    std::thread first(save_all, "a");
    std::thread second(save_all, "b");
    first.join();
    second.join();

    const auto file = settings_file_at(path());
    const Store store(*file);
    EXPECT_EQ(store.read("a/saved"), std::to_string(saves));
    EXPECT_EQ(store.read("b/saved"), std::to_string(saves));
    // The profile is one window's last save, whole: no key of the other's among it.
    const std::string last = store.read("profile/0").value_or("");
    for (int key = 1; key < profile_keys; ++key) {
        EXPECT_EQ(store.read("profile/" + std::to_string(key)), last) << key;
    }
    EXPECT_TRUE(last == "a" + std::to_string(saves) || last == "b" + std::to_string(saves)) << last;
}

TEST_F(SettingsFileOnDisk, MakesTheFolderAndLeavesNoTemporaryFile) {
    const auto file = settings_file_at(path());
    EXPECT_EQ(file->read(), "");
    Store store(*file);
    const std::vector<Setting> group = {{"prices/card", "１５００元"}};
    ASSERT_TRUE(store.save(group));
    EXPECT_EQ(settings_file_at(path())->read(),
              "\xEF\xBB\xBF[Pixtallo]\r\nprices/card=１５００元\r\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path().parent_path())) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"pixtallo.ini", "pixtallo.ini.lock"}));
}

}  // namespace
}  // namespace pixtallo::settings
