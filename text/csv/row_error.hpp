#pragma once
// Why a CSV row cannot be used, as the reader finds it.

#include <cstdint>
#include <string_view>

namespace pixtallo::text::csv {

enum class RowError : std::uint8_t {
    None,
    TextAfterQuote,     // e.g. "ab"c
    NulByte,            // a zero byte anywhere in the row
    InvalidUtf8,        // the input is UTF-8 and some cell is not
    InvalidGb18030,     // the input is GB18030 and some cell is not
    UnknownEncoding,    // before the input's encoding is known: neither UTF-8 nor GB18030
    TooLong,            // more than max_row_bytes; the rest of the row was skipped unstored
    UnterminatedQuote,  // the input ended inside a quoted cell
};

// A short English description for standard error, e.g. "text after a closing quote".
std::string_view describe(RowError error) noexcept;

// The same in Chinese for the row's own output (its 问题 cell), e.g. "右引号后还有文字".
std::string_view describe_in_chinese(RowError error) noexcept;

}  // namespace pixtallo::text::csv
