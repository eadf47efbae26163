#pragma once
// The settings file of a system that names no folder for one: nothing is read, nothing is kept,
// and each save says so.

#include "settings/settings_file.hpp"

namespace pixtallo::settings {

class NoSettingsFile final : public SettingsFile {
  public:
    std::optional<std::string> read() const override { return std::string(); }
    bool change(const FileChange&) override { return false; }
};

}  // namespace pixtallo::settings
