#include "app/quote/system_services.hpp"
#include "launch/win32/win32_browser_services.hpp"
#include "launch/win32/win32_process_services.hpp"

namespace pixtallo::app::quote {

std::unique_ptr<launch::BrowserServices> system_browsers() {
    return std::make_unique<launch::win32::Win32BrowserServices>();
}

std::unique_ptr<launch::ProcessServices> system_processes() {
    return std::make_unique<launch::win32::Win32ProcessServices>();
}

}  // namespace pixtallo::app::quote
