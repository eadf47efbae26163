#include "app/quote/system_browsers.hpp"
#include "launch/xdg/xdg_browser_services.hpp"
#include "launch/xdg/xdg_process_services.hpp"

namespace pixtallo::app::quote {

std::unique_ptr<launch::BrowserServices> system_browsers() {
    return std::make_unique<launch::xdg::XdgBrowserServices>(launch::xdg::user_search_path());
}

}  // namespace pixtallo::app::quote
