#pragma once
// The input's encoding, settled row by row, and each row's cells turned into UTF-8. The input is
// UTF-8 after a UTF-8 byte-order mark, or when the first row holding a byte of 0x80 or above is
// valid UTF-8; otherwise it is GB18030 (which includes GBK, as a Chinese Excel saves CSV), when
// that row is valid GB18030. A row valid in neither is bad and leaves the choice to a later row.
// Rows before the choice are ASCII, the same in both.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/csv/row_error.hpp"
#include "text/gb18030.hpp"

namespace pixtallo::text::csv {

enum class InputEncoding : std::uint8_t { Undecided, Utf8, Gb18030 };

class RowDecoder {
  public:
    // After a UTF-8 byte-order mark.
    void choose_utf8() noexcept { encoding_ = InputEncoding::Utf8; }
    InputEncoding encoding() const noexcept { return encoding_; }

    // `text` holds a row's cells back to back, cell i ending at ends[i]. Rewrites them in UTF-8
    // and returns RowError::None, or returns why the row is not text in the input's encoding and
    // leaves them as they were.
    RowError decode(std::string& text, std::vector<std::size_t>& ends);

  private:
    bool all_utf8(const std::string& text, const std::vector<std::size_t>& ends) const;
    bool convert_gb18030(std::string& text, std::vector<std::size_t>& ends);

    InputEncoding encoding_ = InputEncoding::Undecided;
    text::Gb18030Decoder gb18030_;
    std::string converted_;  // reused from row to row
    std::vector<std::size_t> converted_ends_;
};

}  // namespace pixtallo::text::csv
