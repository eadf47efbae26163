#include "launch/win32/win32_browser_services.hpp"

// Not written yet: no browser is found, so every export says so.
namespace pixtallo::launch::win32 {

std::vector<std::string> Win32BrowserServices::installed_browsers() { return {}; }
std::string Win32BrowserServices::browsers_looked_for() const { return "chromium"; }
std::variant<WatchedProgram, std::string> Win32BrowserServices::start_watched(const std::string&,
                                                             const std::vector<std::string>&) {
    return std::string("not supported");
}
std::optional<int> Win32BrowserServices::exit_code(const WatchedProgram&) { return 1; }
void Win32BrowserServices::stop(const WatchedProgram&) {}
std::string Win32BrowserServices::make_temporary_folder() { return {}; }
void Win32BrowserServices::remove_folder(const std::string&) {}
std::optional<std::string> Win32BrowserServices::read_file(const std::string&) { return std::nullopt; }
std::string Win32BrowserServices::replace_file(const std::string&, std::string_view) { return "not supported"; }
std::string Win32BrowserServices::file_url(const std::string& path) const { return "file://" + path; }
bool Win32BrowserServices::browser_needs_no_sandbox() const { return false; }
bool Win32BrowserServices::show_in_folder(const std::string&) { return false; }

}  // namespace pixtallo::launch::win32
