#include "app/window/window_handlers.hpp"

#include "launch/launchers.hpp"
#include "launch/open_link.hpp"

namespace pixtallo::app::window {

void WindowHandlers::run_system_calculator() {
    launch::run_system_calculator(processes_);
}

// Where the banner was pressed makes no difference.
void WindowHandlers::open_banner_web_page(const ui::LeftPress&) {
    launch::open_banner_web_page(processes_);
}

void WindowHandlers::open_link(std::string_view address) {
    launch::open_link(processes_, address);
}

}  // namespace pixtallo::app::window
