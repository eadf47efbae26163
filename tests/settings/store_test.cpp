// A group of settings saved whole: merged into what the file holds, or not saved at all.

#include "settings/store.hpp"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/fake/fake_settings_file.hpp"

namespace pixtallo::settings {
namespace {

using Settings = std::map<std::string, std::string, std::less<>>;

const Settings old_settings = {{"profile/company", "旧公司"}, {"prices/card", "1500"}};

TEST(Store, SaveMergesTheGroupIntoTheFileAsItIsNow) {
    FakeSettingsFile file;
    file.settings = old_settings;
    Store store(file);
    // Another window's save since this store last read: kept, not overwritten by a stale copy.
    file.settings["prices/frame"] = "30";
    const std::vector<Setting> group = {{"profile/company", "新公司"},
                                        {"profile/payment", "预付\n余款"},
                                        {"prices/card", std::nullopt}};
    ASSERT_TRUE(store.save(group));
    EXPECT_EQ(store.read("profile/company"), "新公司");
    EXPECT_EQ(store.read("profile/payment"), "预付\n余款");
    EXPECT_EQ(store.read("prices/card"), std::nullopt);
    EXPECT_EQ(store.read("prices/frame"), "30");
}

TEST(Store, FailedSaveLeavesTheOldFileWhole) {
    FakeSettingsFile file;
    file.settings = old_settings;
    file.writable = false;
    Store store(file);
    const std::vector<Setting> group = {{"profile/company", "新公司"}, {"profile/phone", "123"}};
    EXPECT_FALSE(store.save(group));
    EXPECT_EQ(file.settings, old_settings);
}

// A text that is not UTF-8 would not read back as it was written; the whole group is refused.
TEST(Store, RefusesAGroupWithTextThatIsNotUtf8) {
    const std::vector<Setting> groups[] = {
        {{"profile/company", "新公司"}, {"profile/phone", "\xFF"}},
        {{"profile/company", "新公司"}, {"\xC3", "x"}},
    };
    for (const std::vector<Setting>& group : groups) {
        FakeSettingsFile file;
        file.settings = old_settings;
        EXPECT_FALSE(Store(file).save(group));
        EXPECT_EQ(file.settings, old_settings);
    }
}

TEST(Store, ReadsNothingFromAMissingFile) {
    FakeSettingsFile file;
    EXPECT_EQ(Store(file).read("profile/company"), std::nullopt);
}

}  // namespace
}  // namespace pixtallo::settings
