#pragma once
// The user's settings as a small INI file beside no program: UTF-8 with a byte-order mark (so
// Notepad shows Chinese values), CRLF, one `key=value` a line under a [Pixtallo] section. No
// registry, so the program stays a folder that can be copied or deleted.

#include <optional>
#include <string>
#include <string_view>

namespace pixtallo::ui::win32 {

// The stored value of `key` in an INI file's text; none when the key is not there. Sections are
// not told apart, comments (`;`, `#`) and other lines are skipped, the first entry of a key wins.
std::optional<std::string> ini_value(std::string_view file, std::string_view key);

// The INI file's text with `key` set to `value`, or removed when `value` is none. Every other
// line is kept as it was; a new key is added at the end. A backslash escapes line breaks, the
// backslash itself and, in keys, `=` and a leading `;`, `#` or `[`, so any UTF-8 text round-trips.
std::string ini_with_value(std::string_view file, std::string_view key,
                           std::optional<std::string_view> value);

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
