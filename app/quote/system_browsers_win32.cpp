#include "app/quote/system_browsers.hpp"
#include "launch/win32/win32_browser_services.hpp"

namespace pixtallo::app::quote {

std::unique_ptr<launch::BrowserServices> system_browsers() {
    return std::make_unique<launch::win32::Win32BrowserServices>();
}

}  // namespace pixtallo::app::quote
