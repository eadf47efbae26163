#include "app/window/desktop_launchers.hpp"

#include "launch/launchers.hpp"
#include "launch/open_link.hpp"

namespace pixtallo::app::window {

std::string DesktopLaunchers::run_system_calculator() {
    return launch::run_system_calculator(processes_);
}

// Where the banner was pressed makes no difference.
void DesktopLaunchers::open_banner_web_page(const ui::LeftPress&) {
    launch::open_banner_web_page(processes_);
}

void DesktopLaunchers::open_link(std::string_view address) {
    launch::open_link(processes_, address);
}

}  // namespace pixtallo::app::window
