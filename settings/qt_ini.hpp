#pragma once
// The Qt window's settings file as text: QSettings' INI layout, as Linux keeps it in
// ~/.config/Pixtallo/Pixtallo.conf. A key "profile/company" is the entry `company` under
// [profile]; values are UTF-8, with C-like escapes, "..." around texts with special characters,
// and a leading '@' doubled. Read only: kept for the one import of an old file into the store
// (settings/qt_import.hpp) and for a --profile file of that layout.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pixtallo::settings {

// One entry as QSettings reads it: "group/name", or "name" for [General]; none for no text.
struct QtIniEntry {
    std::string key;
    std::optional<std::string> value;
};

// Every entry of the file, in the file's order; lines outside a section are skipped.
std::vector<QtIniEntry> qt_ini_entries(std::string_view file);

// The text QSettings would read for `key` ("group/name", or "name" for [General]); none when the
// file has no such entry or it holds no text (@Invalid()). Sections and keys are compared as
// written, so a key Qt writes with %-escapes is not found: the keys read here are plain ASCII. A
// ';' outside quotes starts a comment, a '\' at a line's end continues the line, and a ','
// outside quotes is kept as it is (Qt would make a list of it; the window never writes one).
std::optional<std::string> qt_ini_value(std::string_view file, std::string_view key);

// True when the file has a [group] line.
bool has_qt_ini_section(std::string_view file, std::string_view group);

}  // namespace pixtallo::settings
