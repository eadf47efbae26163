/*
 * Tests how the preset table is looked up. find_preset must give the table's own entry for a
 * button, caption or key, and must accept the typed spellings of a key shown in the Forms rows. It
 * must give null for every other name, while closest_preset_keys proposes the nearest keys in grid
 * order for names that miss. Loop tests walk preset_table() and compare addresses, so every lookup
 * must point into the table itself. The remaining tests fix each preset's sizes, the grid order
 * and that no name is used twice.
 */
#include "engine/presets.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/preset_label.hpp"
#include "tests/test_names.hpp"

namespace pixtallo::engine {
namespace {

// Pointer equality means a lookup must return the table's own entry, not a copy or another entry
// with equal fields.
TEST(Presets, EveryPresetIsFoundByButtonCaptionAndKey) {
    for (const PresetEntry& entry : preset_table()) {
        EXPECT_EQ(preset_by_button(entry.button), &entry);
        EXPECT_EQ(find_preset(entry.button), &entry);
        EXPECT_EQ(find_preset(entry.caption), &entry);
        EXPECT_EQ(find_preset(entry.key), &entry);
    }
}

struct LookupCase {
    std::string name;
    std::string button;  // empty: no preset
    std::string label;
};

class PresetLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(PresetLookup, FindsTheButtonsPreset) {
    const PresetEntry* entry = find_preset(GetParam().name);
    if (GetParam().button.empty()) {
        EXPECT_EQ(entry, nullptr);
    } else {
        // ASSERT ends the test on null, so the dereference below never runs on a missing entry.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->button, GetParam().button);
    }
}

// The key matches in any letter case, and "按钮10" has no preset. "P12.5 4590边框" misses because the
// real caption has a blank before 边框: captions must match exactly, though blanks around the whole
// name are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Names, PresetLookup,
    testing::Values(LookupCase{"按钮1", "按钮1", "Button"},
                    LookupCase{"P10 4090边框", "按钮1", "Caption"},
                    LookupCase{"P10-4090", "按钮1", "Key"},
                    LookupCase{"p10-4090", "按钮1", "KeyInLowerCase"},
                    LookupCase{"5.0-3590", "按钮6", "KeyWithoutP"},
                    LookupCase{"P12.5-4590", "按钮12", "KeyWithAFraction"},
                    LookupCase{"P12.5 4590 边框", "按钮12", "CaptionWithABlankBeforeFrame"},
                    LookupCase{"3.75-4590", "按钮8", "KeyWithTwoDecimals"},
                    LookupCase{"按钮10", "", "CalculatorButton"},
                    LookupCase{"P12.5 4590边框", "", "CaptionWithABlankDropped"},
                    LookupCase{"P10", "", "ModuleAlone"}, LookupCase{"", "", "Empty"},
                    LookupCase{" 按钮1\t", "按钮1", "ButtonInBlanks"},
                    LookupCase{"  P12.5 4590 边框 ", "按钮12", "CaptionInBlanks"}),
    pixtallo::test::names_from(&LookupCase::label));

// A case's name in a test's name: printable ASCII as it is, other bytes as \xNN, so the name
// stays one line that ctest can filter on.
std::string printable(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "'";
    for (const char c : text) {
        // The cast to unsigned char keeps each byte of a UTF-8 character, 0x80 and above, from
        // being negative, so both nibbles index hex within 0 to 15.
        const auto byte = static_cast<unsigned char>(c);
        // 0x20 to 0x7E is printable ASCII; a tab or any byte of a Chinese character is escaped, so
        // a tab, byte 0x09, becomes \x09.
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
        }
    }
    // The surrounding quotes keep leading and trailing blanks visible.
    return out + "'";
}

struct TypedCase {
    std::string name;
    std::string_view key;
    std::string form;  // how the name is typed, for the test's name
};

// The name goes through printable, so the tabs and blanks of the typed forms can be seen in
// failure output.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << printable(c.name) << " -> " << c.key;
}

class TypedPresetName : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedPresetName, FindsTheKeyMeant) {
    const PresetEntry* entry = find_preset(GetParam().name);
    // The typed name is quoted in the message so a leading or trailing blank can be seen.
    ASSERT_NE(entry, nullptr) << "'" << GetParam().name << "'";
    EXPECT_EQ(entry->key, GetParam().key) << "'" << GetParam().name << "'";
}

INSTANTIATE_TEST_SUITE_P(Forms, TypedPresetName,
                         testing::Values(
                             // Blanks, "-" or "_" between module and frame, letters in either case.
                             TypedCase{"P10 4090", "P10-4090", "Blank"},
                             TypedCase{"p10 4090", "P10-4090", "BlankLowerCase"},
                             TypedCase{"P10   4090", "P10-4090", "Blanks"},
                             TypedCase{"P10\t 4090", "P10-4090", "TabAndBlank"},
                             TypedCase{"p12.5_3590", "P12.5-3590", "UnderscoreLowerCase"},
                             TypedCase{"P12.5_3590", "P12.5-3590", "Underscore"},
                             TypedCase{"p16-4590", "P16-4590", "LowerCase"},
                             TypedCase{"P16_3590", "P16-3590", "Underscore"},
                             TypedCase{"3.75 4090", "3.75-4090", "Blank"},
                             TypedCase{"3.75_3590", "3.75-3590", "Underscore"},
                             // The "P" left off where the module type has one.
                             TypedCase{"10-4090", "P10-4090", "NoP"},
                             TypedCase{"12.5 4590", "P12.5-4590", "NoPBlank"},
                             TypedCase{"16_4090", "P16-4090", "NoPUnderscore"},
                             TypedCase{"12.5-3590", "P12.5-3590", "NoP"},
                             // "5" and "5.0" are one module.
                             TypedCase{"5-4090", "5.0-4090", "Five"},
                             TypedCase{"5.0_4090", "5.0-4090", "Underscore"},
                             TypedCase{"5 4590", "5.0-4590", "FiveBlank"},
                             TypedCase{"5_3590", "5.0-3590", "FiveUnderscore"},
                             TypedCase{"5.0 3590", "5.0-3590", "Blank"},
                             // Blanks around the whole name are trimmed, whatever its form.
                             TypedCase{" P10-4090 ", "P10-4090", "Trimmed"},
                             TypedCase{"\tp10 4090  ", "P10-4090", "TrimmedLowerCaseBlank"},
                             TypedCase{"  5_4590", "5.0-4590", "TrimmedFiveUnderscore"},
                             TypedCase{" P16 4090边框 ", "P16-4090", "TrimmedCaption"}),
                         pixtallo::test::names_from([](const TypedCase& c) {
                             // The key is joined to the form because forms repeat across rows
                             // (four rows are "Underscore"), giving text such as "P10-4090 Blank".
                             return std::string(c.key) + " " + c.form;
                         }));

// find_preset gives null for each of these rather than a near match. closest_preset_keys does
// return keys for several of the same names, such as "P10-40900", "P104090" and "P12-4090".
TEST(Presets, NamesOutsideTheAcceptedFormsMatchNothing) {
    const std::string_view names[] = {
        // Not a frame or not a module.
        "P10-40900", "P1-4090", "P10-409", "P10-4095", "P100-4090", "P12-4090", "P13.75-4090",
        "5.00-4090", "05-4090", "P10.0-4090", "12.50-4590", "3.7-4090", "5.-4090", "p10-4O90",
        // A "P" where the module type has none, or doubled.
        "P5-4090", "P5.0-4090", "p3.75-3590", "PP10-4090",
        // Separators other than one "-", one "_" or a run of blanks.
        "P104090", "P10--4090", "P10__4090", "P10 - 4090", "P10-_4090", "P10.4090", "P10/4090",
        "P10\n4090", "P 10-4090", "P10-4090-3590", "P10-4090x",
        // Module or frame alone, or missing.
        "P10", "4090", "-4090", "P10-", "p", "-", "_", " ", "",
        // Captions are exact: a blank moved, added or dropped is another name.
        "P12.5 4590边框", "P10 4090 边框", "P10-4090边框", "p10 4090边框",
        // 按钮10 is the calculator button.
        "按钮10", "按钮 1"};
    for (const std::string_view name : names) {
        EXPECT_EQ(find_preset(name), nullptr) << "'" << name << "'";
    }
}

// Every spelling of every key finds that very entry: were two presets to share a spelling, the
// later one would be shadowed by the earlier here.
TEST(Presets, EveryTypedFormOfAKeyFindsThatPresetAlone) {
    // The separators run from one "-" or "_" through a single blank and a run of blanks to a tab,
    // alone or with blanks around it.
    const std::string_view separators[] = {"-", "_", " ", "   ", "\t", " \t "};
    for (const PresetEntry& entry : preset_table()) {
        const std::string_view key = entry.key;
        // The key is split at its '-': "P12.5-4590" gives module "P12.5" and frame "4590". With no
        // '-', find gives npos, so module would be the whole key, and npos + 1 wraps to 0, making
        // frame the whole key too.
        const std::string_view module = key.substr(0, key.find('-'));
        const std::string_view frame = key.substr(key.find('-') + 1);
        std::vector<std::string> modules = {std::string(module)};
        // A module starting with "P" is also tried in lower case and with no letter, so "P10" adds
        // "p10" and "10".
        if (module.front() == 'P') {
            modules.push_back("p" + std::string(module.substr(1)));
            modules.emplace_back(module.substr(1));
        }
        // The short form is added for "5.0" alone, so "3.75" is tried only as written.
        if (module == "5.0") {
            modules.emplace_back("5");
        }
        for (const std::string& typed_module : modules) {
            for (const std::string_view separator : separators) {
                // For example, "p10" + " \t " + "4090"; each module form is tried with all six
                // separators.
                const std::string name = typed_module + std::string(separator) + std::string(frame);
                EXPECT_EQ(find_preset(name), &entry) << "'" << name << "'";
                // A name that already spells a key must be suggested that key alone, with no near
                // neighbours added.
                EXPECT_EQ(closest_preset_keys(name), std::vector<std::string_view>{key})
                    << "'" << name << "'";
            }
        }
    }
}

struct SuggestionCase {
    std::string name;
    std::vector<std::string_view> keys;
    std::string label;
};

// substr(0, 20) keeps the 100000-digit row from filling the failure output. A cut through a
// multibyte character still prints, because printable escapes each byte.
void PrintTo(const SuggestionCase& c, std::ostream* os) {
    *os << printable(c.name.substr(0, 20)) << " -> " << c.keys.size() << " keys";
}

class PresetSuggestions : public testing::TestWithParam<SuggestionCase> {};

// Vector equality makes order part of the result: keys at the same distance come in grid order,
// the P16 row before the P10 row.
TEST_P(PresetSuggestions, AreTheNearestKeysInGridOrder) {
    EXPECT_EQ(closest_preset_keys(GetParam().name), GetParam().keys)
        << "'" << GetParam().name << "'";
}

// "5.0-4900" is one swap of the adjacent "09" from "5.0-4090". "P10-90" lacks two characters of
// each P10 frame ("40", "45", "35"), a three-way tie given in grid order. "P1-4090" needs one
// inserted digit to reach either P16-4090 or P10-4090.
INSTANTIATE_TEST_SUITE_P(
    Names, PresetSuggestions,
    testing::Values(
        // One edit, a swap included, from one key.
        SuggestionCase{"P10-40900", {"P10-4090"}, "DigitAdded"},
        SuggestionCase{"5.0-4900", {"5.0-4090"}, "FrameDigitsSwapped"},
        SuggestionCase{"5-409", {"5.0-4090"}, "ShortFormDigitDropped"},
        SuggestionCase{"3.57-3590", {"3.75-3590"}, "ModuleDigitsSwapped"},
        SuggestionCase{"P5-4090", {"5.0-4090"}, "PWhereThereIsNone"},
        SuggestionCase{"P10 - 4090", {"P10-4090"}, "BlanksAroundTheDash"},
        SuggestionCase{"P 10 4090", {"P10-4090"}, "BlankAfterP"},
        SuggestionCase{"P10.4090", {"P10-4090"}, "DotForTheDash"},
        // Two edits reach a long form but not the short "5-4090" ones.
        SuggestionCase{"3.7-459", {"3.75-4590"}, "TwoDigitsDropped"},
        SuggestionCase{"P104090", {"P10-4090"}, "NoSeparator"},
        SuggestionCase{"p10-4o9o", {"P10-4090", "P10-4590"}, "LettersOForZeros"},
        SuggestionCase{"P12-4090", {"P16-4090", "P10-4090"}, "UnknownModule"},
        // A caption with a blank moved finds its key.
        SuggestionCase{"P12.5 4590边框", {"P12.5-4590"}, "CaptionBlankDropped"},
        SuggestionCase{"p10 4090 边框", {"P10-4090"}, "CaptionBlankAdded"},
        // Ties, in grid order.
        SuggestionCase{"P1-4090", {"P16-4090", "P10-4090"}, "TieOfModules"},
        SuggestionCase{"P10-4190", {"P10-4090", "P10-4590"}, "TieOfFrames"},
        SuggestionCase{"P10-90", {"P10-4090", "P10-4590", "P10-3590"}, "TieOfThreeFrames"},
        // Only keys whose module begins with the name's first digit: not 5.0-4090 here.
        SuggestionCase{"1-4090", {"P16-4090", "P10-4090"}, "FirstDigitChooses"},
        // A bare module gives its three frames.
        SuggestionCase{"P10", {"P10-4090", "P10-4590", "P10-3590"}, "BareModule"},
        SuggestionCase{"12.5", {"P12.5-4090", "P12.5-4590", "P12.5-3590"}, "BareModuleWithoutP"},
        SuggestionCase{" 5 ", {"5.0-4090", "5.0-4590", "5.0-3590"}, "BareModuleInBlanks"},
        // Nothing near, too many tied, or no module at all.
        SuggestionCase{"1-4190", {}, "NothingNear"}, SuggestionCase{"4090", {}, "FrameAlone"},
        SuggestionCase{"-4090", {}, "DashAndFrame"}, SuggestionCase{"p_4090", {}, "PAndFrame"},
        SuggestionCase{"x-4090", {}, "LetterForModule"},
        SuggestionCase{"P99", {}, "UnknownBareModule"},
        SuggestionCase{"按钮99", {}, "UnknownButton"}, SuggestionCase{"", {}, "Empty"},
        SuggestionCase{"  ", {}, "Blanks"},
        SuggestionCase{std::string(100000, '1'), {}, "HundredThousandDigits"}),
    pixtallo::test::names_from(&SuggestionCase::label));

struct ValuesCase {
    std::string key;
    PanelPreset preset;
};

class PresetValues : public testing::TestWithParam<ValuesCase> {};

TEST_P(PresetValues, HoldTheModuleSizeAndFrameAllowance) {
    const PresetEntry* entry = find_preset(GetParam().key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->preset.module_width, GetParam().preset.module_width);
    EXPECT_EQ(entry->preset.module_height, GetParam().preset.module_height);
    EXPECT_EQ(entry->preset.frame_allowance, GetParam().preset.frame_allowance);
    // Doubling only shifts a double's exponent, so the nearest double to 0.244, doubled, is the
    // nearest double to 0.488. This equality can therefore hold exactly for every row.
    EXPECT_EQ(entry->preset.module_height * 2, entry->preset.module_width);
}

// There are fifteen rows, 按钮1 to 按钮16 without 按钮10, which has no preset. preset_label turns each
// button into its key for the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, PresetValues,
    testing::Values(
        ValuesCase{"按钮1", {0.32, 0.16, 0.08}}, ValuesCase{"按钮2", {0.32, 0.16, 0.07}},
        ValuesCase{"按钮3", {0.32, 0.16, 0.09}}, ValuesCase{"按钮4", {0.488, 0.244, 0.08}},
        ValuesCase{"按钮5", {0.488, 0.244, 0.09}}, ValuesCase{"按钮6", {0.488, 0.244, 0.07}},
        ValuesCase{"按钮7", {0.304, 0.152, 0.08}}, ValuesCase{"按钮8", {0.304, 0.152, 0.09}},
        ValuesCase{"按钮9", {0.304, 0.152, 0.07}}, ValuesCase{"按钮11", {0.4, 0.2, 0.08}},
        ValuesCase{"按钮12", {0.4, 0.2, 0.09}}, ValuesCase{"按钮13", {0.4, 0.2, 0.07}},
        ValuesCase{"按钮14", {0.256, 0.128, 0.08}}, ValuesCase{"按钮15", {0.256, 0.128, 0.09}},
        ValuesCase{"按钮16", {0.256, 0.128, 0.07}}),
    pixtallo::test::names_from([](const ValuesCase& c) { return test::preset_label(c.key); }));

// Joining the captions with '|' checks order and count in one comparison: five module rows (P16,
// P12.5, P10, 5.0, 3.75), each across the frames 4090, 4590 and 3590.
TEST(Presets, GridOrderIsModuleRowsByFrameColumns) {
    std::string captions;
    for (const PresetEntry* entry : presets_in_grid_order()) {
        captions += std::string(entry->caption) + "|";
    }
    EXPECT_EQ(captions,
              "P16 4090边框|P16 4590边框|P16 3590边框|"
              "P12.5 4090边框|P12.5 4590 边框|P12.5 3590边框|"
              "P10 4090边框|P10 4590边框|P10 3590边框|"
              "5.0 4090边框|5.0 4590边框|5.0 3590边框|"
              "3.75 4090边框|3.75 4590边框|3.75 3590边框|");
}

// Buttons, captions and keys share one set, so a button equal to another entry's caption or key
// also fails; insert's second is false on a repeat.
TEST(Presets, NamesAreUnique) {
    std::set<std::string_view> names;
    for (const PresetEntry& entry : preset_table()) {
        EXPECT_TRUE(names.insert(entry.button).second);
        EXPECT_TRUE(names.insert(entry.caption).second);
        EXPECT_TRUE(names.insert(entry.key).second);
    }
}

}  // namespace
}  // namespace pixtallo::engine
