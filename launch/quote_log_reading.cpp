#include "launch/quote_log_reading.hpp"

#include <algorithm>
#include <iterator>

#include "launch/quote_history.hpp"
#include "launch/quote_log.hpp"

namespace pixtallo::launch {

// The files are numbered on without a gap, each started when the one before turned foreign; a
// missing 报价记录.csv (the user may remove it) does not hide the later ones. A file that cannot be
// read ends the reading: the reason (a folder the user may not read) may hold for every name.
QuoteLogs read_quote_logs(ProcessServices& services) {
    QuoteLogs logs;
    const std::string folder = quote_folder_path(services);
    if (folder.empty()) {
        return logs;
    }
    for (int number = 1;; ++number) {
        const std::string path = quote_log_file(services, folder, number);
        FileRead read = services.read_file(path);
        if (!read.error.empty()) {
            logs.problem = "无法读取报价记录 " + path + "：" + read.error;
            break;
        }
        if (!read.bytes) {
            if (number == 1) {
                continue;
            }
            break;
        }
        // A later file's rows go first, so that of one 时间 the later row stays first.
        std::vector<documents::QuoteLogRecord> rows = documents::read_quote_log(*read.bytes);
        logs.records.insert(logs.records.begin(), std::make_move_iterator(rows.begin()),
                            std::make_move_iterator(rows.end()));
    }
    std::ranges::stable_sort(logs.records, std::ranges::greater(),
                             &documents::QuoteLogRecord::time);
    return logs;
}

}  // namespace pixtallo::launch
