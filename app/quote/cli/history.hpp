#pragma once
// --history: the quote log's rows that answer a search, newest first.

#include <string>

#include "app/quote/cli/options.hpp"
#include "app/quote/diagnostics.hpp"
#include "app/quote/exit_status.hpp"
#include "launch/process_services.hpp"

namespace pixtallo::app::quote::cli {

// Appends the rows of the --log file, or of the logs in the quote history that `processes`
// finds, that answer the query, in the chosen format. Failure, with the reason reported, when
// the --log file or a log in the history cannot be read; the rows that could be read are
// written all the same.
ExitStatus append_history(std::string& out, const Options& options,
                          launch::ProcessServices& processes, Diagnostics& diagnostics);

}  // namespace pixtallo::app::quote::cli
