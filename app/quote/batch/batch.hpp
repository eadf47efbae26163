#pragma once
// Quotes every row of a CSV input and writes the rows with their results as CSV.

#include <string_view>

#include "app/quote/diagnostics.hpp"
#include "app/quote/exit_status.hpp"
#include "app/quote/io/byte_source.hpp"
#include "app/quote/io/output_buffer.hpp"

namespace pixtallo::app::quote::batch {

// `source_name` is how messages name the input. Bad rows are reported and skipped; a bad header
// or an empty input stops the batch before any output. Throws io::OutputError.
ExitStatus run_batch(io::ByteSource& source, std::string_view source_name, io::OutputBuffer& out,
                     Diagnostics& diagnostics);

}  // namespace pixtallo::app::quote::batch
