#pragma once
// The quote log read back from the quote history, for the history to show and search.

#include <string>
#include <vector>

#include "documents/quote_log_records.hpp"
#include "launch/process_services.hpp"

namespace pixtallo::launch {

struct QuoteLogs {
    std::vector<documents::QuoteLogRecord> records;  // newest first
    // What the user must be told (where and why) of a log that is there but cannot be read;
    // empty otherwise. The records of the logs that could be read are there all the same.
    std::string problem;
};

// The rows of every file the log was kept in (报价记录.csv, 报价记录-2.csv, ...) in the history
// folder, read as documents::read_quote_log reads them, newest first. Nothing is made: a history
// or a log not there yet has no rows and no problem. A file in an encoding the log could not go
// on in gives no rows either; the user was told when the next file was started.
QuoteLogs read_quote_logs(ProcessServices& services);

}  // namespace pixtallo::launch
