#pragma once
// Streams RFC 4180 rows out of a byte source: UTF-8 (an optional byte-order mark) or GB18030, as
// RowDecoder settles it, LF or CRLF line ends. Cells come back in UTF-8, exactly as written, only
// unquoted. A bad row is still returned, with its
// error and without cells, so the caller can report it and read on. Memory stays bounded by the
// chunk size and the row cap, however long the input or any of its lines.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/byte_source.hpp"
#include "text/csv/row_decoder.hpp"
#include "text/csv/row_error.hpp"

namespace pixtallo::text::csv {

// A longer row is reported and skipped; its bytes between its line breaks are counted.
inline constexpr std::size_t max_row_bytes = std::size_t{1} << 20;

inline constexpr std::size_t default_chunk_size = 64 * 1024;

class CsvRow {
  public:
    // The physical line the row starts on, 1-based; every LF counts, quoted ones too.
    std::size_t line() const noexcept { return line_; }
    RowError error() const noexcept { return error_; }
    // No cells when the row has an error.
    std::size_t size() const noexcept { return ends_.size(); }
    std::string_view operator[](std::size_t i) const noexcept {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }

  private:
    friend class CsvReader;
    std::string text_;               // all cells back to back
    std::vector<std::size_t> ends_;  // where each cell ends in text_
    std::size_t line_ = 0;
    RowError error_ = RowError::None;
};

class CsvReader {
  public:
    // Reads the source `chunk_size` bytes at a time.
    explicit CsvReader(ByteSource& source, std::size_t chunk_size = default_chunk_size);

    // Reads the next row, good or bad, skipping empty lines; false at the end of input. The row
    // stays valid until the next call. Throws InputError when the source does.
    bool next();
    const CsvRow& row() const noexcept { return row_; }
    // The input's encoding as the rows read so far settle it.
    InputEncoding encoding() const noexcept { return decoder_.encoding(); }

  private:
    enum class State : std::uint8_t { CellStart, Unquoted, Quoted, QuoteInQuoted };

    bool refill();
    void skip_byte_order_mark();
    void begin_row();
    void step(char c);
    bool line_break();
    bool finish();
    bool decoded();
    void count(std::size_t bytes);
    void store(std::string_view bytes);
    void store_byte(char c);
    void plain_byte(char c);
    void end_cell();
    void fail(RowError error);

    ByteSource& source_;
    RowDecoder decoder_;
    std::size_t chunk_size_;
    std::vector<char> chunk_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool at_end_ = false;
    bool started_ = false;
    std::size_t line_ = 1;  // the line the next byte is on

    CsvRow row_;
    State state_ = State::CellStart;
    bool pending_cr_ = false;  // a CR outside quotes, a line break if an LF follows
    std::size_t cells_ = 0;    // cells ended in this row, stored or not
    std::size_t row_bytes_ = 0;
    bool row_done_ = false;
};

}  // namespace pixtallo::text::csv
