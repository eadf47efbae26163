// The settings file's text: what is read from it, and what a write keeps of it.

#include "settings/windows_ini.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace pixtallo::settings {
namespace {

using namespace std::string_literals;

// A file as a user's editor may leave it: no byte-order mark or one, LF or CRLF, comments,
// sections, blanks, a repeated key.
constexpr std::string_view edited_file =
    "\xEF\xBB\xBF; 报价设置\r\n"
    "[Pixtallo]\r\n"
    "prices/card=1500\n"
    "# prices/frame=30\r\n"
    "\r\n"
    "prices/other=安装费=500\r\n"
    "[Other]\r\n"
    "prices/card=9999\r\n"
    "no equals sign\r\n"
    "empty=\r\n"
    "note=第一行\\n第二行\\\\";

TEST(IniValue, ReadsWhatAnEditorLeaves) {
    struct Case {
        std::string_view key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"prices/card", "1500"},         // the first entry wins
        {"prices/frame", std::nullopt},  // commented out
        {"prices/other", "安装费=500"},  // split at the first '='
        {"empty", ""},                   // stored as empty, unlike missing
        {"note", "第一行\n第二行\\"},    // escapes, and no line end at the end of the file
        {"no equals sign", std::nullopt},
        {"[Other]", std::nullopt},
        {"; 报价设置", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini_value(edited_file, c.key), c.value) << c.key;
    }
}

// Every other line stays as it was; the key's first entry takes the new value in its place and
// any later entry of it goes.
TEST(IniWithValue, ChangesOnlyTheKeysLines) {
    const std::string file = "\xEF\xBB\xBF; 报价设置\r\n[Pixtallo]\r\nk=1\r\nother=x\r\nk=2\r\n";
    EXPECT_EQ(ini_with_value(file, "k", "新"),
              "\xEF\xBB\xBF; 报价设置\r\n[Pixtallo]\r\nk=新\r\nother=x\r\n");
    EXPECT_EQ(ini_with_value(file, "k", std::nullopt),
              "\xEF\xBB\xBF; 报价设置\r\n[Pixtallo]\r\nother=x\r\n");
    EXPECT_EQ(ini_with_value(file, "new", "v"),
              "\xEF\xBB\xBF; 报价设置\r\n[Pixtallo]\r\nk=1\r\nother=x\r\nk=2\r\nnew=v\r\n");
    EXPECT_EQ(ini_with_value("", "k", "v"), "\xEF\xBB\xBF[Pixtallo]\r\nk=v\r\n");
}

// Any key and value written comes back as it was, whatever it holds, and leaves the file's other
// entries alone.
TEST(IniWithValue, AnyTextRoundTrips) {
    const std::string texts[] = {
        "",       " ",     "=",    "a=b",      ";x",         "#x",     "[x]", "\\",
        "\\n",    "\\\\=", "\n",   "\r\n",     "行一\n行二", " 空格 ", "x\\", "\xEF\xBB\xBF",
        "\0mid"s, "k\r",   "=\\=", "\t制表\t",
    };
    for (const std::string& key : texts) {
        for (const std::string& value : texts) {
            const std::string file = ini_with_value(ini_with_value("", "before", "1"), key, value);
            const std::string both = ini_with_value(file, "after", "2");
            EXPECT_EQ(ini_value(both, key), value) << "key [" << key << "] value [" << value << "]";
            EXPECT_EQ(ini_value(both, "before"), "1");
            EXPECT_EQ(ini_value(both, "after"), "2");
            EXPECT_EQ(ini_value(ini_with_value(both, key, std::nullopt), key), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace pixtallo::settings
