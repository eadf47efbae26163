#pragma once

#include <string>

namespace pixtallo::app::quote::cli {

// What --help prints.
std::string help_text();

}  // namespace pixtallo::app::quote::cli
