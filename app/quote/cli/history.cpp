#include "app/quote/cli/history.hpp"

#include <optional>
#include <vector>

#include "app/quote/io/byte_source.hpp"
#include "app/quote/reports/history_report.hpp"
#include "documents/quote_log_export.hpp"
#include "launch/quote_log_reading.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::quote::cli {
namespace {

using documents::QuoteLogRecord;

// Far above any log a salesperson keeps, and still a size to read whole.
constexpr std::size_t max_log_size = std::size_t{256} << 20;

// The rows of the log file, or none with the reason reported.
std::optional<std::vector<QuoteLogRecord>> read_log_file(const std::string& file,
                                                         Diagnostics& diagnostics) {
    try {
        const std::optional<std::string> bytes = io::read_file_if_present(file, max_log_size);
        if (!bytes) {
            diagnostics.report(file, "no such file");
            return std::nullopt;
        }
        return documents::read_quote_log(*bytes);
    } catch (const io::InputError& error) {
        diagnostics.report(file, error.what());
        return std::nullopt;
    }
}

}  // namespace

ExitStatus append_history(std::string& out, const Options& options,
                          launch::ProcessServices& processes, Diagnostics& diagnostics) {
    std::vector<QuoteLogRecord> records;
    ExitStatus status = ExitStatus::Ok;
    if (options.log_file) {
        std::optional<std::vector<QuoteLogRecord>> read =
            read_log_file(*options.log_file, diagnostics);
        if (!read) {
            return ExitStatus::Failure;
        }
        records = std::move(*read);
    } else {
        launch::QuoteLogs logs = launch::read_quote_logs(processes);
        if (!logs.problem.empty()) {
            diagnostics.report(logs.problem);
            status = ExitStatus::Failure;
        }
        records = std::move(logs.records);
    }
    std::erase_if(records, [&](const QuoteLogRecord& record) {
        return !documents::quote_log_record_matches(record, options.history_query);
    });
    switch (options.format) {
        case Format::Csv:
            out += text::utf8_byte_order_mark;
            documents::append_quote_log_csv(out, records);
            break;
        case Format::Json:
            reports::append_json_history(out, records);
            break;
        case Format::Text:
        case Format::Html:  // parse_options gives text, csv or json only
        case Format::Pdf:
        case Format::Png:
            reports::append_text_history(out, records);
            if (records.empty()) {
                diagnostics.report("没有符合的报价记录。");
            }
            break;
    }
    return status;
}

}  // namespace pixtallo::app::quote::cli
