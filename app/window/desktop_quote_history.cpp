#include "app/window/desktop_quote_history.hpp"

#include "documents/quote_log_row.hpp"
#include "documents/sheet_heading.hpp"
#include "documents/sheets.hpp"
#include "launch/quote_history.hpp"
#include "launch/quote_log.hpp"
#include "launch/quote_log_reading.hpp"

namespace pixtallo::app::window {

// A sheet with a number of its own is numbered from the clock, copy 2 and later adding "-2",
// ...; one that pairs with an earlier sheet keeps that number, and only its file name gets the
// copy's mark, so kept files never replace one another.
ui::KeptSheet DesktopQuoteHistory::keep_sheet(const ui::SheetOrder& order) {
    const engine::CalendarTime time = processes_.local_time();
    std::string number;
    std::string name;
    const launch::PathOrProblem kept =
        launch::keep_new_file(processes_, [&](int copy) -> std::pair<std::string, std::string> {
            number = order.number.empty() ? documents::sheet_number(time, copy) : order.number;
            const std::string name_number = order.number.empty() || copy == 1
                                                ? number
                                                : order.number + "-" + std::to_string(copy);
            name = documents::sheet_file_name(documents::sheet_file_prefix(order.kind), name_number,
                                              order.buyer.customer);
            return {name, documents::sheet_html(
                              order.kind, {order.quote,
                                           order.totals,
                                           order.buyer,
                                           order.seller,
                                           {number, documents::sheet_date(time), order.revises},
                                           order.screens})};
        });
    if (!kept.problem.empty()) {
        return {{}, kept.problem, {}};
    }
    return {number, {}, {}, kept.path, name, time};
}

std::string DesktopQuoteHistory::log_sheet(const ui::SheetOrder& order, const ui::KeptSheet& kept,
                                           std::string_view file) {
    return launch::append_to_quote_log(
        processes_,
        documents::quote_log_row({kept.number, kept.time, order.kind, order.quote, order.totals,
                                  order.buyer, file, order.screens, order.revises}));
}

// A kept sheet is logged before it is opened; a log that cannot be written keeps neither the
// sheet nor its opening back.
ui::KeptSheet DesktopQuoteHistory::keep_and_open_sheet(const ui::SheetOrder& order) {
    ui::KeptSheet kept = keep_sheet(order);
    if (!kept.failure.empty()) {
        return kept;
    }
    kept.warning = log_sheet(order, kept, kept.name);
    if (!processes_.shell_open(kept.path)) {
        kept.warning = std::string(documents::sheet_title(order.kind)) + "已保存在 " + kept.path +
                       "，但无法打开它。" + (kept.warning.empty() ? "" : "\n" + kept.warning);
    }
    return kept;
}

std::string DesktopQuoteHistory::open_quote_folder() {
    const launch::PathOrProblem folder = launch::quote_folder(processes_);
    if (!folder.problem.empty()) {
        return folder.problem;
    }
    if (!processes_.shell_open(folder.path)) {
        return "无法打开文件夹 " + folder.path + "。";
    }
    return {};
}

launch::PathOrProblem DesktopQuoteHistory::quote_folder() {
    return launch::quote_folder(processes_);
}

ui::LogRecords DesktopQuoteHistory::read_log() {
    launch::QuoteLogs logs = launch::read_quote_logs(processes_);
    return {std::move(logs.records), std::move(logs.problem)};
}

// A row's 文件 is a name in the history's folder; the folder is not made for it.
std::string DesktopQuoteHistory::kept_file_path(std::string_view name) {
    return launch::quote_folder_path(processes_) + processes_.path_separator() + std::string(name);
}

std::optional<std::string> DesktopQuoteHistory::read_file(const std::string& path) {
    return processes_.read_file(path).bytes;
}

std::string DesktopQuoteHistory::open_file(const std::string& path) {
    return processes_.shell_open(path) ? std::string() : "无法打开 " + path + "。";
}

std::string DesktopQuoteHistory::show_file(const std::string& path) {
    return browsers_.show_in_folder(path) ? std::string() : "无法在文件夹中显示 " + path + "。";
}

launch::PathOrProblem DesktopQuoteHistory::keep_log_export(std::string_view bytes) {
    const engine::CalendarTime time = processes_.local_time();
    return launch::keep_new_file(processes_, [&](int copy) -> std::pair<std::string, std::string> {
        return {"报价记录-导出-" + documents::sheet_number(time, copy) + ".csv",
                std::string(bytes)};
    });
}

}  // namespace pixtallo::app::window
