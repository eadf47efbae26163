// The old Qt window's settings carried into the store's file once, and never over a newer file.

#include "settings/qt_import.hpp"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

#include "settings/fake/fake_settings_file.hpp"
#include "settings/store.hpp"

namespace pixtallo::settings {
namespace {

// As QSettings writes it: quotes around texts with special characters, escapes, a doubled '@',
// a group of its own for the prices; and a second entry of a key that Qt would not read.
constexpr std::string_view qt_file =
    "[General]\nversion=2\n\n"
    "[prices]\ncard=1500\nother=\"500; \\x5b89\\x88c5\"\n\n"
    "[profile]\ncompany=\\x661f\\x8f89\\x5149\\x7535\npayment=\"a\\nb\"\nremarks=@@at\n"
    "empty=@Invalid()\ncompany=second\nempty=later\n";

TEST(QtImport, CarriesEveryEntryIntoANewFile) {
    FakeSettingsFile file;
    ASSERT_TRUE(import_qt_settings(file, qt_file));
    const Store store(file);
    struct Case {
        std::string_view key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"version", "2"},
        {"prices/card", "1500"},
        {"prices/other", "500; 安装"},
        {"profile/company", "星辉光电"},
        {"profile/payment", "a\nb"},
        {"profile/remarks", "@at"},
        {"profile/empty", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.read(c.key), c.value) << c.key;
    }
}

TEST(QtImport, LeavesAnExistingFileAlone) {
    using Settings = std::map<std::string, std::string, std::less<>>;
    for (const Settings& existing : {Settings{}, Settings{{"prices/card", "1600"}}}) {
        FakeSettingsFile file;
        file.settings = existing;
        file.exists = true;
        ASSERT_TRUE(import_qt_settings(file, qt_file));
        EXPECT_EQ(file.settings, existing);
    }
}

}  // namespace
}  // namespace pixtallo::settings
