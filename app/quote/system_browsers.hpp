#pragma once
// The browser services of the system the program runs on.

#include <memory>

#include "launch/browser_services.hpp"

namespace pixtallo::app::quote {

// Browsers found on the user's PATH (Linux) or where Windows registers them.
std::unique_ptr<launch::BrowserServices> system_browsers();

}  // namespace pixtallo::app::quote
