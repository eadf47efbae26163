#include "launch/quote_log_encoding.hpp"

#include <stdexcept>

#include "documents/quote_log_row.hpp"
#include "text/gb18030.hpp"
#include "text/utf8.hpp"

namespace pixtallo::launch {
namespace {

// A system without a GB18030 converter cannot read such a log either: it is in neither.
bool reads_as_gb18030(std::string_view held) {
    try {
        text::Gb18030Decoder decoder;
        std::string utf8;
        return decoder.append_utf8(utf8, held);
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

LogEncoding log_encoding(std::string_view held) {
    if (held.starts_with(text::utf8_byte_order_mark) || text::is_valid_utf8(held)) {
        return LogEncoding::Utf8;
    }
    return reads_as_gb18030(held) ? LogEncoding::Gb18030 : LogEncoding::Neither;
}

std::optional<std::string> appended_to_log(std::string_view held, std::string_view row) {
    if (held.empty()) {
        return documents::quote_log_start() + std::string(row);
    }
    std::string text = held.ends_with('\n') || held.ends_with('\r') ? "" : "\r\n";
    switch (log_encoding(held)) {
        case LogEncoding::Utf8:
            return text + std::string(row);
        case LogEncoding::Gb18030:
            // GB18030 holds every character; only Wine's GBK stand-in can refuse one.
            if (text::append_gb18030(text, row)) {
                return text;
            }
            return std::nullopt;
        case LogEncoding::Neither:
            break;
    }
    return std::nullopt;
}

}  // namespace pixtallo::launch
