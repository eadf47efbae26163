#include <iostream>

#include "app/quote/system_services.hpp"
#include "launch/xdg/xdg_browser_services.hpp"
#include "launch/xdg/xdg_process_services.hpp"

namespace pixtallo::app::quote {

std::unique_ptr<launch::BrowserServices> system_browsers() {
    return std::make_unique<launch::xdg::XdgBrowserServices>(launch::xdg::user_search_path());
}

std::unique_ptr<launch::ProcessServices> system_processes() {
    return std::make_unique<launch::xdg::XdgProcessServices>(launch::xdg::user_search_path(),
                                                             std::cerr);
}

}  // namespace pixtallo::app::quote
