#pragma once
// The settings file on disk: a lock file beside it (pixtallo.ini.lock, never replaced, so every
// process locks the same one: flock on Linux, LockFileEx on Windows), and each change written to
// a temporary file beside it that is then renamed over it.

#include <memory>
#include <optional>
#include <string>

#include "settings/settings_file.hpp"

#ifndef _WIN32
#include <filesystem>
#endif

namespace pixtallo::settings {

#ifdef _WIN32
// UTF-16, as the W calls take it. The Windows programs keep clear of std::filesystem, which
// more than doubles their size.
using SettingsPath = std::wstring;
#else
using SettingsPath = std::filesystem::path;
#endif

// `path` need not exist yet, nor its folder: both are made by the first change.
std::unique_ptr<SettingsFile> settings_file_at(const SettingsPath& path);

// The user's settings file: $XDG_CONFIG_HOME/Pixtallo/pixtallo.ini (~/.config/... without it) on
// Linux, %APPDATA%\Pixtallo\pixtallo.ini on Windows. On Linux, an old Qt window's
// Pixtallo.conf beside it is imported first, once (settings/qt_import.hpp). A NoSettingsFile
// when the system names no such folder.
std::unique_ptr<SettingsFile> user_settings_file();

// The user's settings file's text for a reader that writes nothing (the command line): while
// that file does not exist, an old Qt window's Pixtallo.conf instead (Linux), in its own layout
// (settings/setting_in_file.hpp reads either); empty when there is neither. None when the file
// is there but cannot be read.
std::optional<std::string> user_settings_text();

}  // namespace pixtallo::settings
