#pragma once
// A setting read from either window's settings file, whichever layout the file has, so the
// command line reads the file the window keeps on its system, or one copied from the other.

#include <optional>
#include <string>
#include <string_view>

namespace pixtallo::settings {

// `key` ("profile/company") from Qt's layout when the file has the key's [group] section, else
// from the Windows layout.
std::optional<std::string> setting_in_file(std::string_view file, std::string_view key);

}  // namespace pixtallo::settings
