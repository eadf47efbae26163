#include "launch/xdg/xdg_browser_services.hpp"

// Not written yet: no browser is found, so every export says so.
namespace pixtallo::launch::xdg {

std::vector<std::string> XdgBrowserServices::installed_browsers() { return {}; }
std::string XdgBrowserServices::browsers_looked_for() const { return "chromium"; }
std::variant<WatchedProgram, std::string> XdgBrowserServices::start_watched(const std::string&,
                                                             const std::vector<std::string>&) {
    return std::string("not supported");
}
std::optional<int> XdgBrowserServices::exit_code(const WatchedProgram&) { return 1; }
void XdgBrowserServices::stop(const WatchedProgram&) {}
std::string XdgBrowserServices::make_temporary_folder() { return {}; }
void XdgBrowserServices::remove_folder(const std::string&) {}
std::optional<std::string> XdgBrowserServices::read_file(const std::string&) { return std::nullopt; }
std::string XdgBrowserServices::replace_file(const std::string&, std::string_view) { return "not supported"; }
std::string XdgBrowserServices::file_url(const std::string& path) const { return "file://" + path; }
bool XdgBrowserServices::browser_needs_no_sandbox() const { return false; }
bool XdgBrowserServices::show_in_folder(const std::string&) { return false; }

}  // namespace pixtallo::launch::xdg
