#include "launch/quote_log.hpp"

#include <optional>

#include "documents/quote_log_row.hpp"
#include "launch/quote_history.hpp"
#include "launch/quote_log_encoding.hpp"

namespace pixtallo::launch {
namespace {

// What to append to a log file that holds the given bytes; none for a file in an encoding the
// log cannot go on in.
using LogBytes = std::function<std::optional<std::string>(std::string_view held)>;

struct LogAppend {
    std::string path;  // the file appended to, or that could not be
    AppendResult result;
    std::string notice;  // what the user is told of a new file started after a foreign one
};

// Appends what `bytes` gives to the first of the log's files in an encoding the log can go on
// in. A file another program left in neither encoding is passed by; the user is told once, when
// the next file is started.
LogAppend append_to_log_files(ProcessServices& services, const std::string& folder,
                              const LogBytes& bytes) {
    for (int number = 1;; ++number) {
        LogAppend append{quote_log_file(services, folder, number), {}, {}};
        bool foreign = false;
        bool started = false;
        append.result = services.append_to_file(append.path, [&](std::string_view held) {
            std::optional<std::string> text = bytes(held);
            foreign = !text.has_value();
            started = held.empty();
            return text.value_or(std::string());
        });
        if (!append.result.appended || !foreign) {
            if (append.result.appended && started && number > 1) {
                append.notice = quote_log_file(services, folder, number - 1) +
                                " 已被其他程序以 UTF-8 和 GB18030 以外的编码保存，无法续写；"
                                "报价记录从此记在 " +
                                append.path + "。";
            }
            return append;
        }
    }
}

}  // namespace

std::string quote_log_file(ProcessServices& services, const std::string& folder, int number) {
    std::string name(quote_log_name);
    if (number > 1) {
        name.insert(name.size() - std::string_view(".csv").size(), "-" + std::to_string(number));
    }
    return folder + services.path_separator() + name;
}

std::string append_to_quote_log(ProcessServices& services, std::string_view row) {
    constexpr std::string_view not_updated = "报价记录未更新：";
    const PathOrProblem folder = quote_folder(services);
    if (!folder.problem.empty()) {
        return std::string(not_updated) + folder.problem;
    }
    const LogAppend log = append_to_log_files(
        services, folder.path, [row](std::string_view held) { return appended_to_log(held, row); });
    if (log.result.locked) {
        return std::string(not_updated) + log.path +
               " 正在被其他程序（如 Excel）使用，请在 Excel 中关闭它后再试。";
    }
    if (!log.result.appended) {
        return std::string(not_updated) + "无法写入 " + log.path + "：" + log.result.error;
    }
    return log.notice;
}

}  // namespace pixtallo::launch
