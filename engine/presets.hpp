#pragma once
// The fifteen module-type x frame-profile presets. A fixed table: nothing is added or changed at
// run time, and no caption is ever parsed to find a preset's values.

#include <array>
#include <string_view>
#include <vector>

namespace pixtallo::engine {

// Sizes in metres; each value is the double nearest to its decimal.
struct PanelPreset {
    double module_width;
    double module_height;
    double frame_allowance;  // added once to the width and once to the height of the module area
    double units_per_supply = 8.0;  // modules (or cabinets) one power supply feeds
};

struct PresetEntry {
    std::string_view button;   // the button that carries it, e.g. "按钮1"
    std::string_view caption;  // the button's text exactly, e.g. "P10 4090边框"
    std::string_view key;      // short ASCII key for scripts, e.g. "P10-4090"
    PanelPreset preset;
};

inline constexpr std::size_t preset_count = 15;

// In button order: 按钮1 .. 按钮9, 按钮11 .. 按钮16 (按钮10 is the calculator button).
const std::array<PresetEntry, preset_count>& preset_table() noexcept;

// In the window's grid order: rows P16, P12.5, P10, 5.0, 3.75; columns 4090, 4590, 3590.
const std::array<const PresetEntry*, preset_count>& presets_in_grid_order() noexcept;

// By button name; nullptr when no preset button has that name.
const PresetEntry* preset_by_button(std::string_view button) noexcept;

// By button name, exact caption or short key, once blanks (spaces, tabs) around the whole name are
// trimmed; nullptr when nothing matches. A key may be typed as a person would: letters in either
// case, one "-", one "_" or a run of blanks between module and frame, the "P" left off a module
// type that has one (never added to one that has not), and "5" for "5.0". Every accepted name
// names exactly one preset.
const PresetEntry* find_preset(std::string_view name) noexcept;

// The keys nearest to a name that find_preset does not know, for a "did you mean" hint, in grid
// order. The name is folded first: ASCII lower case, "_" and each run of blanks as "-", and a
// caption's "边框" dropped so a near-caption finds its key. A bare module ("P10", "5") gives its
// three keys. Otherwise the keys whose module begins with the same digit as the name's (after an
// optional "P") and whose nearest typed form is within two edits (one for the short "5-4090"
// forms), where a swap of two neighbouring characters counts one edit; of those, the nearest one
// or the few tied nearest. Empty when none is near or when more than three tie.
std::vector<std::string_view> closest_preset_keys(std::string_view name);

}  // namespace pixtallo::engine
