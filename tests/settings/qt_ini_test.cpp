// Qt's settings file as the command line reads it: what QSettings writes, and what a person may
// leave in it by hand.

#include "settings/qt_ini.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "tests/test_names.hpp"

namespace pixtallo::settings {
namespace {

struct QtIniCase {
    std::string_view label;
    std::string_view entry;  // the line under [profile], as written
    std::optional<std::string> value;
};

// Entries as QSettings writes them for texts with its special characters, and hand edits.
const QtIniCase qt_ini_cases[] = {
    {"plain_chinese", "company=甲公司", "甲公司"},
    {"quoted_for_a_comma", "company=\"甲, 乙\"", "甲, 乙"},
    {"quoted_for_a_semicolon", "company=\"a;b\"", "a;b"},
    {"quoted_for_an_equals_sign", "company=\"a=b\"", "a=b"},
    {"quoted_for_outer_blanks", "company=\" 甲 \"", " 甲 "},
    {"escaped_line_break", "company=第一行\\n第二行", "第一行\n第二行"},
    {"escaped_quote_and_backslash", "company=<b>\\\"甲\\\\</b>", "<b>\"甲\\</b>"},
    {"control_character_in_hex", "company=a\\x1f\\x62",
     "a\x1f"
     "b"},
    {"nul_in_octal", "company=a\\0\\x31",
     std::string("a\0"
                 "1",
                 3)},
    {"doubled_at_sign", "company=@@甲", "@甲"},
    {"byte_array_wrapper", "company=@ByteArray(甲)", "甲"},
    {"no_text_at_all", "company=@Invalid()", std::nullopt},
    {"empty", "company=", ""},
    {"blanks_around_are_dropped", "company =  甲 公司  ", "甲 公司"},
    {"comment_after_the_value", "company=甲 ; a note", "甲"},
    {"semicolon_inside_quotes", "company=\"甲;乙\" ; note", "甲;乙"},
    {"continued_line", "company=甲\\\n公司", "甲公司"},
    {"hash_is_text", "company=#1 厂", "#1 厂"},
    {"other_key_only", "address=x", std::nullopt},
};

class QtIniValue : public testing::TestWithParam<QtIniCase> {};

TEST_P(QtIniValue, ReadsTheEntryAsQtWould) {
    const QtIniCase& c = GetParam();
    const std::string file = "[General]\ncompany=wrong group\n\n[profile]\r\n" +
                             std::string(c.entry) + "\r\nweb=x\n[other]\ncompany=wrong too\n";
    EXPECT_EQ(qt_ini_value(file, "profile/company"), c.value);
}

INSTANTIATE_TEST_SUITE_P(Entries, QtIniValue, testing::ValuesIn(qt_ini_cases),
                         test::names_from(&QtIniCase::label));

TEST(QtIniValue, FindsGroupsAndGeneral) {
    const std::string file = "\xEF\xBB\xBF[General]\nprices=1\n[profile]\nweb=a\n[prices]\ncard=2\n";
    EXPECT_EQ(qt_ini_value(file, "prices"), "1");
    EXPECT_EQ(qt_ini_value(file, "profile/web"), "a");
    EXPECT_EQ(qt_ini_value(file, "prices/card"), "2");
    EXPECT_EQ(qt_ini_value(file, "profile/card"), std::nullopt);
    EXPECT_TRUE(has_qt_ini_section(file, "profile"));
    EXPECT_FALSE(has_qt_ini_section(file, "Pixtallo"));
}

}  // namespace
}  // namespace pixtallo::settings
