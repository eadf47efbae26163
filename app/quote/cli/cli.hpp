#pragma once
// The whole program but for process set-up: reads standard input, writes standard output.

#include <span>
#include <string_view>

#include "app/quote/diagnostics.hpp"
#include "app/quote/exit_status.hpp"
#include "launch/browser_services.hpp"
#include "launch/process_services.hpp"

namespace pixtallo::app::quote::cli {

// `args` without the program's name; `browsers` prints the sheet for --format pdf and png;
// `processes` finds the quote history for --history; messages go to `diagnostics`.
ExitStatus run_cli(std::span<const std::string_view> args, launch::BrowserServices& browsers,
                   launch::ProcessServices& processes, Diagnostics& diagnostics);

}  // namespace pixtallo::app::quote::cli
