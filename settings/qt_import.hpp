#pragma once
// The one move from the Qt window's old settings file (QSettings' layout, settings/qt_ini.hpp)
// to the store's file: the old file's entries become the new file, and the old file is left as
// it was. Only while the new file does not exist yet, so it happens once and never over a newer
// save.

#include <string_view>

#include "settings/settings_file.hpp"

namespace pixtallo::settings {

// Writes every entry of `qt_file` that holds a text into the store's file when that file does
// not exist; leaves an existing file alone. False when the new file could not be written.
bool import_qt_settings(SettingsFile& file, std::string_view qt_file);

}  // namespace pixtallo::settings
