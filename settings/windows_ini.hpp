#pragma once
// The Windows window's settings file as text: UTF-8 with a byte-order mark, CRLF, one `key=value`
// a line under a [Pixtallo] section. No OS calls, so the command line reads it on any system.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pixtallo::settings {

// The stored value of `key` in an INI file's text; none when the key is not there. Sections are
// not told apart, comments (`;`, `#`) and other lines are skipped, the first entry of a key wins.
std::optional<std::string> ini_value(std::string_view file, std::string_view key);

// Every entry of an INI file's text as key and value, in the file's order, repeats included.
std::vector<std::pair<std::string, std::string>> ini_entries(std::string_view file);

// The INI file's text with `key` set to `value`, or removed when `value` is none. Every other
// line is kept as it was; a new key is added at the end. A backslash escapes line breaks, the
// backslash itself and, in keys, `=` and a leading `;`, `#` or `[`, so any UTF-8 text round-trips.
std::string ini_with_value(std::string_view file, std::string_view key,
                           std::optional<std::string_view> value);

}  // namespace pixtallo::settings
