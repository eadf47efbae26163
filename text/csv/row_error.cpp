/*
 * Maps each row error to a fixed message: English for standard error, Chinese for the row's own
 * output.
 */
#include "text/csv/row_error.hpp"

namespace pixtallo::text::csv {

std::string_view describe(RowError error) noexcept {
    switch (error) {
        // None breaks out of the switch and gets the closing message below.
        case RowError::None:
            break;
        case RowError::TextAfterQuote:
            return "text after a closing quote";
        case RowError::NulByte:
            return "row contains a NUL byte";
        case RowError::InvalidUtf8:
            return "row is not valid UTF-8";
        case RowError::InvalidGb18030:
            return "row is not valid GB18030 (GBK)";
        case RowError::UnknownEncoding:
            return "row is neither UTF-8 nor GB18030 (GBK)";
        // The 1 MiB here matches max_row_bytes, which the reader's static_assert checks.
        case RowError::TooLong:
            return "row is longer than 1 MiB";
        case RowError::UnterminatedQuote:
            return "quoted cell not closed before the end of input";
    }
    // Reached for None, and for any value outside the named enumerators, since every named error
    // returns inside the switch.
    return "no error";
}

// Same cases in the same order as describe, so each error reads alike in both languages.
std::string_view describe_in_chinese(RowError error) noexcept {
    switch (error) {
        // As in describe, None falls out of the switch to the closing message.
        case RowError::None:
            break;
        case RowError::TextAfterQuote:
            return "右引号后还有文字";
        case RowError::NulByte:
            return "本行含有空字符（NUL）";
        case RowError::InvalidUtf8:
            return "本行不是有效的 UTF-8 文字";
        case RowError::InvalidGb18030:
            return "本行不是有效的 GB18030（GBK）文字";
        case RowError::UnknownEncoding:
            return "本行既不是 UTF-8 也不是 GB18030（GBK）文字";
        case RowError::TooLong:
            return "本行超过 1 MiB";
        case RowError::UnterminatedQuote:
            return "引号内的单元格到文件末尾仍未结束";
    }
    return "没有错误";
}

}  // namespace pixtallo::text::csv
