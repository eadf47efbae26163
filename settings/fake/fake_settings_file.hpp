#pragma once
// The settings file in memory, for tests: its entries by key (the file exists once it has one,
// or once a change was written), and a write that can be made to fail after the new text was
// made, as a full disk would.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "settings/settings_file.hpp"
#include "settings/windows_ini.hpp"

namespace pixtallo::settings {

class FakeSettingsFile final : public SettingsFile {
  public:
    std::map<std::string, std::string, std::less<>> settings;
    bool exists = false;
    bool writable = true;

    std::optional<std::string> read() const override { return text(); }

    bool change(const FileChange& change) override {
        std::optional<std::string> next = change(
            exists || !settings.empty() ? std::optional<std::string_view>(text()) : std::nullopt);
        if (!next) {
            return true;
        }
        if (!writable) {
            return false;
        }
        settings.clear();
        for (auto& [key, value] : ini_entries(*next)) {
            settings.emplace(std::move(key), std::move(value));  // the first entry of a key wins
        }
        exists = true;
        return true;
    }

  private:
    std::string text() const {
        std::string file;
        for (const auto& [key, value] : settings) {
            file = ini_with_value(file, key, value);
        }
        return file;
    }
};

}  // namespace pixtallo::settings
