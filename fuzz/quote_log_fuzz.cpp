// A quote log from arbitrary bytes, as another program may have left it: read without a crash;
// every record's texts are UTF-8, the records come newest first, and each one answers the search
// for its own 编号 and the empty search.
//
// Input: the log's bytes, e.g. 报价记录.csv as the window writes it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "documents/quote_log_records.hpp"
#include "fuzz/fuzz_check.hpp"
#include "text/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pixtallo::documents::QuoteLogRecord;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<QuoteLogRecord> records = pixtallo::documents::read_quote_log(input);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QuoteLogRecord& record = records[i];
        PIXTALLO_FUZZ_CHECK(pixtallo::text::is_valid_utf8(record.number));
        PIXTALLO_FUZZ_CHECK(pixtallo::text::is_valid_utf8(record.file));
        PIXTALLO_FUZZ_CHECK(pixtallo::text::is_valid_utf8(record.customer));
        PIXTALLO_FUZZ_CHECK(!record.number.empty());
        PIXTALLO_FUZZ_CHECK(i == 0 || records[i - 1].time >= record.time);
        PIXTALLO_FUZZ_CHECK(pixtallo::documents::quote_log_record_matches(record, ""));
        PIXTALLO_FUZZ_CHECK(pixtallo::documents::quote_log_record_matches(record, record.number));
    }
    return 0;
}
