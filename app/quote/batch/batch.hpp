#pragma once
// Quotes every row of a CSV input and writes the rows with their results, as CSV or JSON Lines.

#include <cstdint>
#include <string_view>

#include "app/quote/diagnostics.hpp"
#include "app/quote/exit_status.hpp"
#include "app/quote/io/byte_source.hpp"
#include "app/quote/io/output_buffer.hpp"

namespace pixtallo::app::quote::batch {

enum class BatchOutput : std::uint8_t {
    Csv,         // the input row, the results, then the quote figures
    ClassicCsv,  // the input row and the results only
    JsonLines,   // one object per row, as one quote's JSON with "line" and the passed columns
};

struct BatchOptions {
    BatchOutput output = BatchOutput::Csv;
    bool bom = false;    // the CSV starts with a UTF-8 byte-order mark
    bool quiet = false;  // no warnings; errors are still reported
};

// `source_name` is how messages name the input. Bad rows are reported and skipped; a bad header
// or an empty input stops the batch before any output. Throws io::OutputError.
ExitStatus run_batch(io::ByteSource& source, std::string_view source_name, io::OutputBuffer& out,
                     Diagnostics& diagnostics, const BatchOptions& options = {});

}  // namespace pixtallo::app::quote::batch
