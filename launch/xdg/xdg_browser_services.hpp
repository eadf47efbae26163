#pragma once
// The browser services on Linux and other POSIX desktops.

#include <string>
#include <utility>

#include "launch/browser_services.hpp"

namespace pixtallo::launch::xdg {

class XdgBrowserServices final : public BrowserServices {
  public:
    explicit XdgBrowserServices(std::string search_path) : search_path_(std::move(search_path)) {}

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
    char path_separator() const override { return '/'; }
    std::string file_url(const std::string& path) const override;
    bool browser_needs_no_sandbox() const override;
    bool show_in_folder(const std::string& path) override;

  private:
    std::string search_path_;
};

}  // namespace pixtallo::launch::xdg
