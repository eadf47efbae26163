// A group of settings saved whole: merged into what the file holds, or not saved at all.

#include "settings/store.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "settings/fake/fake_settings_file.hpp"
#include "settings/windows_ini.hpp"

namespace pixtallo::settings {
namespace {

const std::string old_file = "\xEF\xBB\xBF[Pixtallo]\r\nprofile/company=旧公司\r\nprices/card=1500\r\n";

TEST(Store, SaveMergesTheGroupIntoTheFileAsItIsNow) {
    FakeSettingsFile file;
    file.text = old_file;
    Store store(file);
    // Another window's save since this store last read: kept, not overwritten by a stale copy.
    file.text = ini_with_value(*file.text, "prices/frame", "30");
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
    file.text = old_file;
    file.writable = false;
    Store store(file);
    const std::vector<Setting> group = {{"profile/company", "新公司"}, {"profile/phone", "123"}};
    EXPECT_FALSE(store.save(group));
    EXPECT_EQ(file.text, old_file);
}

TEST(Store, ReadsNothingFromAMissingFile) {
    FakeSettingsFile file;
    EXPECT_EQ(Store(file).read("profile/company"), std::nullopt);
}

}  // namespace
}  // namespace pixtallo::settings
