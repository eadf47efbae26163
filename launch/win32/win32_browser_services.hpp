#pragma once
// The browser services on Windows.

#include <string>

#include "launch/browser_services.hpp"

namespace pixtallo::launch::win32 {

class Win32BrowserServices final : public BrowserServices {
  public:
    std::vector<std::string> installed_browsers() override;
    std::string browsers_looked_for() const override;
    std::variant<WatchedProgram, std::string> start_watched(
        const std::string& program, const std::vector<std::string>& arguments) override;
    std::optional<int> exit_code(const WatchedProgram& program) override;
    void stop(const WatchedProgram& program) override;
    std::string make_temporary_folder() override;
    void remove_folder(const std::string& path) override;
    std::optional<std::string> read_file(const std::string& path) override;
    std::string replace_file(const std::string& path, std::string_view bytes) override;
    char path_separator() const override { return '\\'; }
    std::string file_url(const std::string& path) const override;
    bool browser_needs_no_sandbox() const override;
    bool show_in_folder(const std::string& path) override;
};

}  // namespace pixtallo::launch::win32
