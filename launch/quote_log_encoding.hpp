#pragma once
// The quote log as another program may leave it: Excel and others re-save 报价记录.csv as
// "CSV (逗号分隔)", which a Chinese Windows writes in GBK without a byte-order mark. A row is
// added in the encoding the log is in, never UTF-8 among GBK.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pixtallo::launch {

enum class LogEncoding : std::uint8_t {
    Utf8,     // empty, the UTF-8 byte-order mark first, or valid UTF-8 throughout
    Gb18030,  // read whole as GB18030 (which includes GBK)
    Neither,
};

// The encoding of a log that holds `held`.
LogEncoding log_encoding(std::string_view held);

// What to append to a log that holds `held` so that `row` (UTF-8, ended by CRLF) follows on a
// line of its own, in the log's encoding: a new log gets the byte-order mark and the header
// first, and a log whose last line another program left unended gets a line end first. None
// when the log is in neither encoding, or its encoding cannot hold the row (Wine's GBK standing
// in for GB18030).
std::optional<std::string> appended_to_log(std::string_view held, std::string_view row);

}  // namespace pixtallo::launch
