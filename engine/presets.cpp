#include "engine/presets.hpp"

#include <algorithm>
#include <string>

#include "text/ascii_case.hpp"

namespace pixtallo::engine {
namespace {

constexpr double p16_width = 0.256, p16_height = 0.128;
constexpr double p12_width = 0.4, p12_height = 0.2;
constexpr double p10_width = 0.32, p10_height = 0.16;
constexpr double m50_width = 0.488, m50_height = 0.244;
constexpr double m375_width = 0.304, m375_height = 0.152;

// The allowance belongs to the frame profile alone.
constexpr double frame_3590 = 0.07, frame_4090 = 0.08, frame_4590 = 0.09;

constexpr std::array<PresetEntry, preset_count> table = {{
    {"按钮1", "P10 4090边框", "P10-4090", {p10_width, p10_height, frame_4090}},
    {"按钮2", "P10 3590边框", "P10-3590", {p10_width, p10_height, frame_3590}},
    {"按钮3", "P10 4590边框", "P10-4590", {p10_width, p10_height, frame_4590}},
    {"按钮4", "5.0 4090边框", "5.0-4090", {m50_width, m50_height, frame_4090}},
    {"按钮5", "5.0 4590边框", "5.0-4590", {m50_width, m50_height, frame_4590}},
    {"按钮6", "5.0 3590边框", "5.0-3590", {m50_width, m50_height, frame_3590}},
    {"按钮7", "3.75 4090边框", "3.75-4090", {m375_width, m375_height, frame_4090}},
    {"按钮8", "3.75 4590边框", "3.75-4590", {m375_width, m375_height, frame_4590}},
    {"按钮9", "3.75 3590边框", "3.75-3590", {m375_width, m375_height, frame_3590}},
    {"按钮11", "P12.5 4090边框", "P12.5-4090", {p12_width, p12_height, frame_4090}},
    // This caption alone has a blank before 边框; the button shows it that way.
    {"按钮12", "P12.5 4590 边框", "P12.5-4590", {p12_width, p12_height, frame_4590}},
    {"按钮13", "P12.5 3590边框", "P12.5-3590", {p12_width, p12_height, frame_3590}},
    {"按钮14", "P16 4090边框", "P16-4090", {p16_width, p16_height, frame_4090}},
    {"按钮15", "P16 4590边框", "P16-4590", {p16_width, p16_height, frame_4590}},
    {"按钮16", "P16 3590边框", "P16-3590", {p16_width, p16_height, frame_3590}},
}};

constexpr std::array<const PresetEntry*, preset_count> grid = {
    &table[12], &table[13], &table[14],  // P16
    &table[9],  &table[10], &table[11],  // P12.5
    &table[0],  &table[2],  &table[1],   // P10
    &table[3],  &table[4],  &table[5],   // 5.0
    &table[6],  &table[7],  &table[8],   // 3.75
};

bool is_blank(char c) noexcept {
    return c == ' ' || c == '\t';
}

std::string_view trim_blanks(std::string_view text) noexcept {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char ascii_lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool is_p(char c) noexcept {
    return c == 'P' || c == 'p';
}

// A key split as "[P]number-frame"; every key in the table has exactly one "-".
struct KeyParts {
    bool has_p;
    std::string_view number;  // "10", "12.5", "5.0", ...
    std::string_view frame;   // "4090", "4590", "3590"
};

KeyParts key_parts(std::string_view key) noexcept {
    const std::size_t dash = key.find('-');
    const std::string_view module = key.substr(0, dash);
    const bool has_p = is_p(module.front());
    return {has_p, has_p ? module.substr(1) : module, key.substr(dash + 1)};
}

// "5" stands for "5.0"; no other module number has a second spelling, so no typed number can
// name two modules.
bool same_number(std::string_view typed, std::string_view number) noexcept {
    return typed == number || (number == "5.0" && typed == "5");
}

// A typed module ("P10", "p10", "10", "5") names the module of `parts` when its number matches
// and a "P" appears only where the module type has one.
bool names_module(std::string_view module, const KeyParts& parts) noexcept {
    const bool typed_p = !module.empty() && is_p(module.front());
    if (typed_p && !parts.has_p) {
        return false;
    }
    return same_number(typed_p ? module.substr(1) : module, parts.number);
}

// The entry a typed key names: a module, then one "-", one "_" or a run of blanks, then a frame,
// nothing else. The frame must match whole, so "P10-40900" names nothing.
const PresetEntry* find_typed_key(std::string_view name) noexcept {
    const std::size_t cut = name.find_first_of(" \t-_");
    if (cut == std::string_view::npos || cut == 0) {
        return nullptr;
    }
    const std::string_view module = name.substr(0, cut);
    std::string_view frame = name.substr(cut);
    if (is_blank(frame.front())) {
        frame = trim_blanks(frame);  // the trailing end is already trimmed
    } else {
        frame.remove_prefix(1);
    }
    for (const PresetEntry& entry : table) {
        const KeyParts parts = key_parts(entry.key);
        if (frame == parts.frame && names_module(module, parts)) {
            return &entry;
        }
    }
    return nullptr;
}

// The name as compared for suggestions: ASCII lower case, "_" and each run of blanks as "-",
// and a caption's "边框" (with the blanks before it) dropped, so a near-caption finds its key.
std::string folded_name(std::string_view name) {
    name = trim_blanks(name);
    constexpr std::string_view frame_word = "边框";
    if (name.ends_with(frame_word)) {
        name = trim_blanks(name.substr(0, name.size() - frame_word.size()));
    }
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (is_blank(name[i])) {
            while (i + 1 < name.size() && is_blank(name[i + 1])) {
                ++i;
            }
            out += '-';
        } else {
            out += name[i] == '_' ? '-' : ascii_lower(name[i]);
        }
    }
    return out;
}

// Each way find_preset accepts a key, folded: "p10-4090", "10-4090"; "5.0-4090", "5-4090".
std::vector<std::string> typed_key_forms(const KeyParts& parts) {
    const std::string tail = "-" + std::string(parts.frame);
    std::vector<std::string> forms = {std::string(parts.number) + tail};
    if (parts.has_p) {
        forms.push_back("p" + forms.front());
    }
    if (parts.number == "5.0") {
        forms.push_back("5" + tail);
    }
    return forms;
}

// Edits allowed to reach a form: two, but one for the short "5-4090" forms, where two edits
// would be a third of the name.
std::size_t edit_limit(std::string_view form) noexcept {
    return form.size() >= 7 ? 2 : 1;
}

// Optimal string alignment distance: insertions, deletions, substitutions and swaps of two
// neighbouring bytes each count one.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    const std::size_t columns = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * columns);
    auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i) {
        at(i, 0) = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        at(0, j) = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
            }
        }
    }
    return at(a.size(), b.size());
}

constexpr std::size_t most_key_suggestions = 3;

}  // namespace

const std::array<PresetEntry, preset_count>& preset_table() noexcept {
    return table;
}

const std::array<const PresetEntry*, preset_count>& presets_in_grid_order() noexcept {
    return grid;
}

const PresetEntry* preset_by_button(std::string_view button) noexcept {
    for (const PresetEntry& entry : table) {
        if (entry.button == button) {
            return &entry;
        }
    }
    return nullptr;
}

const PresetEntry* find_preset(std::string_view name) noexcept {
    name = trim_blanks(name);
    for (const PresetEntry& entry : table) {
        if (entry.button == name || entry.caption == name ||
            text::equal_ignoring_ascii_case(entry.key, name)) {
            return &entry;
        }
    }
    return find_typed_key(name);
}

std::vector<std::string_view> closest_preset_keys(std::string_view name) {
    const std::string folded = folded_name(name);
    std::vector<std::string_view> keys;
    if (folded.empty()) {
        return keys;
    }
    // The module as typed, without a "P" (forgiven here, as by the edit distance below) or the
    // blanks after one.
    std::string_view module = folded;
    if (is_p(module.front())) {
        module.remove_prefix(1);
    }
    module.remove_prefix(std::min(module.find_first_not_of('-'), module.size()));
    if (module.empty()) {
        return keys;
    }
    // A bare module: any of its frames may be meant.
    for (const PresetEntry* entry : grid) {
        if (same_number(module, key_parts(entry->key).number)) {
            keys.push_back(entry->key);
        }
    }
    if (!keys.empty()) {
        return keys;
    }
    // Otherwise the keys at the least distance, each taken at its nearest typed form.
    std::size_t best = std::string::npos;
    for (const PresetEntry* entry : grid) {
        // Only a name whose module begins as the key's does: a missing module ("-4090") or a
        // bare frame is then never guessed by an edit or two.
        const KeyParts parts = key_parts(entry->key);
        if (module.front() != parts.number.front()) {
            continue;
        }
        std::size_t nearest = std::string::npos;
        for (const std::string& form : typed_key_forms(parts)) {
            const std::size_t limit = edit_limit(form);
            // The length difference alone is a lower bound: long input costs nothing here.
            const std::size_t gap = folded.size() > form.size() ? folded.size() - form.size()
                                                                : form.size() - folded.size();
            if (gap > limit) {
                continue;
            }
            if (const std::size_t d = edit_distance(folded, form); d <= limit) {
                nearest = std::min(nearest, d);
            }
        }
        if (nearest < best) {
            best = nearest;
            keys.clear();
        }
        if (nearest != std::string::npos && nearest == best) {
            keys.push_back(entry->key);
        }
    }
    if (keys.size() > most_key_suggestions) {
        keys.clear();  // too many equally near to be a useful hint
    }
    return keys;
}

}  // namespace pixtallo::engine
