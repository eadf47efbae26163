#include "ui/main_window/history_window.hpp"

#include <array>
#include <vector>

#include "documents/quote_log_export.hpp"
#include "text/ascii_case.hpp"
#include "text/utf8.hpp"

namespace pixtallo::ui {
namespace {

using documents::QuoteLogRecord;

constexpr std::array<std::string_view, 8> history_columns = {"时间", "编号", "类别",     "客户",
                                                             "项目", "型号", "含税合计", "毛利率"};

enum Button : std::size_t { Open, Reopen, Show, Export, Close };
constexpr std::array<ListButton, 5> buttons = {{
    {"打开", true},
    {"重新报价", true},
    {"在文件夹中显示", true},
    {"导出…", false},
    {"关闭", false},
}};

class HistoryWindow {
  public:
    HistoryWindow(Toolkit& toolkit, QuoteHistory& history) : toolkit_(toolkit), history_(history) {}

    std::optional<std::string> show() {
        LogRecords log = history_.read_log();
        if (!log.problem.empty()) {
            toolkit_.show_warning(log.problem);
        }
        records_ = std::move(log.records);
        paths_.reserve(records_.size());
        for (const QuoteLogRecord& record : records_) {
            const std::string path = history_.kept_file_path(record.file);
            there_.push_back(!record.file.empty() && history_.file_exists(path));
            paths_.push_back(path);
        }
        toolkit_.show_list(
            history_title, history_columns, search(""), buttons, Open,
            [this](std::size_t button, std::optional<std::size_t> row) { return act(button, row); },
            [this](std::string_view text) { return search(text); });
        return chosen_;
    }

  private:
    // The rows that match `query`, the first of them selected.
    ListRows search(std::string_view query) {
        shown_.clear();
        ListRows rows;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (!documents::quote_log_record_matches(records_[i], query)) {
                continue;
            }
            const QuoteLogRecord& record = records_[i];
            if (!there_[i]) {
                rows.greyed.push_back(shown_.size());
            }
            rows.rows.push_back({record.time, record.number, record.kind, record.customer,
                                 record.project, record.model, record.total, record.margin_rate});
            shown_.push_back(i);
        }
        if (!shown_.empty()) {
            rows.selected = 0;
        }
        now_ = rows;
        return rows;
    }

    std::optional<ListRows> act(std::size_t button, std::optional<std::size_t> row) {
        if (row) {
            now_.selected = row;
        }
        switch (button) {
            case Open:
                if (const auto path = file_of(*row)) {
                    warn(history_.open_file(*path));
                }
                return now_;
            case Show:
                if (const auto path = file_of(*row)) {
                    warn(history_.show_file(*path));
                }
                return now_;
            case Reopen:
                return reopen(*row);
            case Export:
                export_shown();
                return now_;
            default:
                return std::nullopt;
        }
    }

    // The sheet beside the row's file; the list closes and the window loads it.
    std::optional<ListRows> reopen(std::size_t row) {
        const std::size_t i = shown_[row];
        if (!there_[i]) {
            return gone(i);
        }
        const std::string sheet = sheet_beside(paths_[i]);
        if (!history_.file_exists(sheet)) {
            toolkit_.show_warning("找不到与 " + paths_[i] + " 一起保存的报价单网页 " + sheet +
                                  "，无法重新报价。");
            return now_;
        }
        chosen_ = sheet;
        return std::nullopt;
    }

    // The path of the row's file when it is there; otherwise the user is told.
    std::optional<std::string> file_of(std::size_t row) {
        const std::size_t i = shown_[row];
        if (!there_[i]) {
            gone(i);
            return std::nullopt;
        }
        return paths_[i];
    }

    ListRows gone(std::size_t i) {
        toolkit_.show_warning(records_[i].file.empty()
                                  ? "这条记录没有文件。"
                                  : "文件已不在：" + paths_[i] + "\n它可能已被移动、改名或删除。");
        return now_;
    }

    void export_shown() {
        std::vector<QuoteLogRecord> shown;
        shown.reserve(shown_.size());
        for (const std::size_t i : shown_) {
            shown.push_back(records_[i]);
        }
        std::string csv(text::utf8_byte_order_mark);  // so that a Chinese Excel reads UTF-8
        documents::append_quote_log_csv(csv, shown);
        const launch::PathOrProblem kept = history_.keep_log_export(csv);
        if (!kept.problem.empty()) {
            return toolkit_.show_warning(kept.problem);
        }
        toolkit_.show_message("已导出 " + std::to_string(shown.size()) + " 条记录：\n" + kept.path);
        warn(history_.show_file(kept.path));
    }

    void warn(const std::string& problem) {
        if (!problem.empty()) {
            toolkit_.show_warning(problem);
        }
    }

    Toolkit& toolkit_;
    QuoteHistory& history_;
    std::vector<QuoteLogRecord> records_;
    std::vector<std::string> paths_;  // each record's file, where it is kept
    std::vector<bool> there_;         // whether it is still there
    std::vector<std::size_t> shown_;  // the records the list shows, by index
    ListRows now_;
    std::optional<std::string> chosen_;
};

bool ends_with_ascii(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           text::equal_ignoring_ascii_case(text.substr(text.size() - end.size()), end);
}

}  // namespace

std::optional<std::string> show_history(Toolkit& toolkit, QuoteHistory& history) {
    return HistoryWindow(toolkit, history).show();
}

std::string sheet_beside(std::string_view path) {
    for (const std::string_view saved : {std::string_view(".pdf"), std::string_view(".png")}) {
        if (ends_with_ascii(path, saved)) {
            return std::string(path.substr(0, path.size() - saved.size())) + ".html";
        }
    }
    return std::string(path);
}

}  // namespace pixtallo::ui
