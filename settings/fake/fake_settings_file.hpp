#pragma once
// The settings file in memory, for tests: `text` is the file (none: no file yet), and a write
// can be made to fail after the new text was made, as a full disk would.

#include <optional>
#include <string>

#include "settings/settings_file.hpp"

namespace pixtallo::settings {

class FakeSettingsFile final : public SettingsFile {
  public:
    std::optional<std::string> text;
    bool writable = true;

    std::optional<std::string> read() const override { return text.value_or(""); }

    bool change(const FileChange& change) override {
        std::optional<std::string> next = change(text);
        if (!next) {
            return true;
        }
        if (!writable) {
            return false;
        }
        text = std::move(next);
        return true;
    }
};

}  // namespace pixtallo::settings
