#pragma once
// A preset named in a test's name by its key, which says the module and frame ("P10-4090"),
// where the case gives its button ("按钮1").

#include <string>
#include <string_view>

#include "engine/presets.hpp"

namespace pixtallo::test {

// The key of the preset engine::find_preset gives for the name; the name itself when none.
inline std::string preset_label(std::string_view name) {
    const engine::PresetEntry* entry = engine::find_preset(name);
    return std::string(entry != nullptr ? entry->key : name);
}

}  // namespace pixtallo::test
