#include "app/window/window_handlers.hpp"

#include <variant>

#include "engine/quote/sheet_heading.hpp"
#include "engine/quote/sheets.hpp"
#include "launch/launchers.hpp"
#include "launch/open_link.hpp"
#include "launch/quote_history.hpp"

namespace pixtallo::app::window {

void WindowHandlers::run_system_calculator() {
    launch::run_system_calculator(processes_);
}

// Where the banner was pressed makes no difference.
void WindowHandlers::open_banner_web_page(const ui::LeftPress&) {
    launch::open_banner_web_page(processes_);
}

void WindowHandlers::open_link(std::string_view address) {
    launch::open_link(processes_, address);
}

std::string WindowHandlers::keep_and_open_sheet(engine::quote::SheetKind kind,
                                                const engine::quote::Quote& quote) {
    const engine::quote::BuyerEntries buyer;
    const engine::quote::SellerProfile seller;
    const auto totals = engine::quote::make_totals(quote, buyer);
    if (const auto* problem = std::get_if<engine::quote::TotalsProblem>(&totals)) {
        return problem->message;
    }
    const engine::quote::CalendarTime time = processes_.local_time();
    const launch::PathOrProblem kept =
        launch::keep_new_file(processes_, [&](int copy) -> std::pair<std::string, std::string> {
            const std::string number = engine::quote::sheet_number(time, copy);
            return {
                engine::quote::sheet_file_name(engine::quote::sheet_file_prefix(kind), number),
                engine::quote::sheet_html(kind, {quote,
                                                 std::get<engine::quote::Totals>(totals),
                                                 buyer,
                                                 seller,
                                                 {number, engine::quote::sheet_date(time)}})};
        });
    if (!kept.problem.empty()) {
        return kept.problem;
    }
    if (!processes_.shell_open(kept.path)) {
        return "报价单已保存在 " + kept.path + "，但无法打开它。";
    }
    return {};
}

std::string WindowHandlers::open_quote_folder() {
    const launch::PathOrProblem folder = launch::quote_folder(processes_);
    if (!folder.problem.empty()) {
        return folder.problem;
    }
    if (!processes_.shell_open(folder.path)) {
        return "无法打开文件夹 " + folder.path + "。";
    }
    return {};
}

}  // namespace pixtallo::app::window
