#pragma once
// The one settings file as the store sees it: read whole, or changed whole under a lock. Each
// system implements it (settings/os); settings/fake keeps it in memory for tests.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pixtallo::settings {

// The file's next text, made from its current one (none when there is no file yet); none leaves
// the file as it is.
using FileChange =
    std::function<std::optional<std::string>(std::optional<std::string_view> current)>;

class SettingsFile {
  public:
    virtual ~SettingsFile() = default;

    // The file's bytes; empty when there is no file, none when it is there but cannot be read.
    virtual std::optional<std::string> read() const = 0;
    // Holds the file's lock (against other processes and other objects on the same file) while it
    // reads the file, calls `change` and puts the text it gives in the file's place in one step.
    // False when the file could not be locked, read or replaced; the old file is then whole.
    virtual bool change(const FileChange& change) = 0;

  protected:
    SettingsFile() = default;
    SettingsFile(const SettingsFile&) = default;
    SettingsFile& operator=(const SettingsFile&) = default;
};

}  // namespace pixtallo::settings
