#pragma once
// --format pdf and png: the quote sheet printed by the user's Chromium-family browser.

#include <string_view>

#include "app/quote/cli/options.hpp"
#include "app/quote/diagnostics.hpp"
#include "app/quote/exit_status.hpp"
#include "launch/browser_services.hpp"

namespace pixtallo::app::quote::cli {

// Writes `html` to a temporary folder of its own, has the browser print it to
// options.output_file as a PDF or a picture, and removes the folder. Failure, with the reason
// reported and nothing written at the output, when no browser is found or it fails.
ExitStatus write_printed_sheet(std::string_view html, const Options& options,
                               launch::BrowserServices& browsers, Diagnostics& diagnostics);

}  // namespace pixtallo::app::quote::cli
