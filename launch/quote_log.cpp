#include "launch/quote_log.hpp"

#include "engine/quote/quote_log_row.hpp"
#include "launch/quote_history.hpp"

namespace pixtallo::launch {
namespace {

PathOrProblem quote_log_path(ProcessServices& services) {
    PathOrProblem folder = quote_folder(services);
    if (!folder.problem.empty()) {
        return folder;
    }
    return {folder.path + services.path_separator() + std::string(quote_log_name), {}};
}

// A row follows whatever the log holds; a new log starts with its header.
std::string appended(FileEnd end, std::string_view row) {
    switch (end) {
        case FileEnd::Empty:
            return engine::quote::quote_log_start() + std::string(row);
        case FileEnd::NoLineEnd:
            return "\r\n" + std::string(row);
        case FileEnd::LineEnd:
            break;
    }
    return std::string(row);
}

}  // namespace

std::string append_to_quote_log(ProcessServices& services, std::string_view row) {
    constexpr std::string_view not_updated = "报价记录未更新：";
    const PathOrProblem log = quote_log_path(services);
    if (!log.problem.empty()) {
        return std::string(not_updated) + log.problem;
    }
    const AppendResult result =
        services.append_to_file(log.path, [row](FileEnd end) { return appended(end, row); });
    if (result.locked) {
        return std::string(not_updated) + log.path +
               " 正在被其他程序（如 Excel）使用，请在 Excel 中关闭它后再试。";
    }
    if (!result.appended) {
        return std::string(not_updated) + "无法写入 " + log.path + "：" + result.error;
    }
    return {};
}

// A log that cannot be made or written (read-only, or open in Excel) may still be there to open,
// so only the opener's failure is told.
std::string open_quote_log(ProcessServices& services) {
    const PathOrProblem log = quote_log_path(services);
    if (!log.problem.empty()) {
        return log.problem;
    }
    services.append_to_file(log.path, [](FileEnd end) {
        return end == FileEnd::Empty ? engine::quote::quote_log_start() : std::string();
    });
    if (!services.shell_open(log.path)) {
        return "无法打开报价记录 " + log.path + "。";
    }
    return {};
}

}  // namespace pixtallo::launch
