#pragma once
// The user's settings, one INI file (settings/windows_ini.hpp) on every system, shared by the
// window and the command line. A group of keys is saved whole: re-read and merged under the
// file's lock, so two windows saving at once lose nothing, and put in place in one step, so a
// failed save leaves the old file as it was.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/settings_file.hpp"

namespace pixtallo::settings {

// A key ("profile/company") and the text to keep under it; none removes the key.
struct Setting {
    std::string key;
    std::optional<std::string> value;
};

class Store {
  public:
    explicit Store(SettingsFile& file) : file_(file) {}

    // Read from the file each time, so two stores on one file agree. None when not stored or
    // when the file cannot be read.
    std::optional<std::string> read(std::string_view key) const;
    // Sets or removes every key of the group in one replace of the file, keeping every other
    // key as the file has it at that moment. False when nothing was saved: the file could not
    // be changed, or a key or value is not valid UTF-8.
    bool save(std::span<const Setting> group);

  private:
    SettingsFile& file_;
};

}  // namespace pixtallo::settings
