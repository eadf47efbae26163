#pragma once
// Quotes every row of a CSV input and writes the rows with their results, as CSV or JSON Lines.

#include <cstdint>
#include <span>
#include <string_view>

#include "app/quote/diagnostics.hpp"
#include "app/quote/exit_status.hpp"
#include "app/quote/io/byte_source.hpp"
#include "app/quote/io/output_buffer.hpp"
#include "engine/product.hpp"

namespace pixtallo::app::quote::batch {

enum class BatchOutput : std::uint8_t {
    Csv,         // every input row in its place: its cells, the results, the quote figures, 问题
    ClassicCsv,  // the quoted rows' cells and results only
    JsonLines,   // one object per row: one quote's JSON with "line", the passed columns and
                 // "warnings", or "line", the passed columns and "problem" for a bad row
};

struct BatchOptions {
    BatchOutput output = BatchOutput::Csv;
    bool bom = false;    // the CSV starts with a UTF-8 byte-order mark
    bool quiet = false;  // no warnings; errors are still reported
    // Products the 型号 column may name beside the presets (--products), without problems.
    std::span<const engine::Product> products;
};

// `source_name` is how messages name the input, read as UTF-8 or GB18030 (text::csv::RowDecoder).
// Bad rows are reported and keep their place (but for ClassicCsv); a bad header or an empty input
// stops the batch before any output. Throws io::OutputError.
ExitStatus run_batch(io::ByteSource& source, std::string_view source_name, io::OutputBuffer& out,
                     Diagnostics& diagnostics, const BatchOptions& options = {});

}  // namespace pixtallo::app::quote::batch
