/*
 * Maps each row error to the English phrase used in messages.
 */
#include "app/quote/csv/row_error.hpp"

namespace pixtallo::app::quote::csv {

std::string_view describe(RowError error) noexcept {
    switch (error) {
        // None breaks out of the switch to reach the "no error" return after it. A value outside
        // the listed cases ends there too.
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
        case RowError::TooLong:
            return "row is longer than 1 MiB";
        case RowError::UnterminatedQuote:
            return "quoted cell not closed before the end of input";
    }
    return "no error";
}

}  // namespace pixtallo::app::quote::csv
