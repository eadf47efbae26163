#include "launch/xdg/xdg_process_services.hpp"

#include <cstdlib>
#include <ostream>

#include "launch/xdg/detached_process.hpp"

namespace pixtallo::launch::xdg {

XdgProcessServices::XdgProcessServices(std::string search_path, std::ostream& errors)
    : search_path_(std::move(search_path)), errors_(errors) {}

// xdg-open hands the address on and ends, with a status other than 0 when nothing could open
// it; its verdict is awaited so that the window can say so. Without a desktop it may run the
// opening program itself, which is taken as opened once the limit has passed.
bool XdgProcessServices::shell_open(std::string_view address) {
    return start_first({"xdg-open"}, address, opener_verdict_limit);
}

// A browser runs on as long as its window is open: being executed is all there is to know.
bool XdgProcessServices::open_in_web_browser(std::string_view address) {
    return start_first({"x-www-browser", "sensible-browser"}, address, {});
}

bool XdgProcessServices::open_web_page(std::string_view address) {
    return shell_open(address);
}

// The desktops' own calculators, GNOME's and KDE's first.
std::string XdgProcessServices::system_calculator() {
    for (const std::string_view program :
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-qt", "xcalc"}) {
        std::string path = find_program(program, search_path_);
        if (!path.empty()) {
            return path;
        }
    }
    return {};
}

std::optional<StartedProgram> XdgProcessServices::start_program(const std::string& command) {
    if (!start_detached(command, {})) {
        return std::nullopt;
    }
    return StartedProgram{};
}

// The program has been executed by the time start_program returns, and X11 and Wayland know no
// "waiting for input" state to wait for, so there is nothing more to wait for here.
void XdgProcessServices::wait_until_ready(const StartedProgram&, std::chrono::milliseconds) {}

// Nothing is held: the program is not our child and no handle was opened.
void XdgProcessServices::release(const StartedProgram&) {}

void XdgProcessServices::report(std::string_view message) {
    errors_ << "pixtallo: " << message << std::endl;
}

bool XdgProcessServices::start_first(std::initializer_list<std::string_view> programs,
                                     std::string_view address,
                                     std::chrono::milliseconds verdict_limit) {
    for (const std::string_view program : programs) {
        const std::string path = find_program(program, search_path_);
        if (!path.empty() && start_detached(path, {std::string(address)}, verdict_limit)) {
            return true;
        }
    }
    return false;
}

std::string user_search_path() {
    const char* path = std::getenv("PATH");
    return path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
}

}  // namespace pixtallo::launch::xdg
