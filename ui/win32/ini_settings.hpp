#pragma once
// The user's settings as a small INI file (settings/windows_ini.hpp) beside no program. No
// registry, so the program stays a folder that can be copied or deleted.

#include <optional>
#include <string>
#include <string_view>

namespace pixtallo::ui::win32 {

class IniSettings {
  public:
    // `path` may not exist yet, nor its folder; both are made at the first write. An empty path
    // stores nothing.
    explicit IniSettings(std::wstring path) : path_(std::move(path)) {}

    // Read from the file each time, so two objects on one file agree.
    std::optional<std::string> read(std::string_view key) const;
    // The whole file is written beside the old one and then put in its place, so a crash leaves
    // either the old settings or the new ones, never a part. False when it could not be stored,
    // or when the existing file could not be read (it is then left alone).
    bool write(std::string_view key, std::optional<std::string_view> value);

  private:
    std::wstring path_;
};

}  // namespace pixtallo::ui::win32
