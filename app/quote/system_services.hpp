#pragma once
// The desktop services of the system the program runs on.

#include <memory>

#include "launch/browser_services.hpp"
#include "launch/process_services.hpp"

namespace pixtallo::app::quote {

// Browsers found on the user's PATH (Linux) or where Windows registers them.
std::unique_ptr<launch::BrowserServices> system_browsers();

// The files and folders of the window's desktop services, where --history finds the quote log.
std::unique_ptr<launch::ProcessServices> system_processes();

}  // namespace pixtallo::app::quote
