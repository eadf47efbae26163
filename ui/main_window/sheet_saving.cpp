#include "ui/main_window/sheet_saving.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pixtallo::ui {

namespace {

// The kept sheet's name or path with the printed file's extension in place of ".html".
std::string beside(std::string_view sheet, launch::SheetFormat format) {
    constexpr std::string_view html = ".html";
    if (sheet.ends_with(html)) {
        sheet.remove_suffix(html.size());
    }
    return std::string(sheet) + (format == launch::SheetFormat::Pdf ? ".pdf" : ".png");
}

}  // namespace

struct SheetSaving::Job {
    documents::SheetKind kind;
    engine::quote::Quote quote;
    engine::quote::Totals totals;
    engine::quote::BuyerEntries buyer;
    engine::quote::SellerProfile seller;
    std::vector<engine::quote::Screen> screens;  // of a job; none for one screen
    KeptSheet kept;
    launch::SheetFormat format;
    std::string output;
    std::unique_ptr<launch::SheetExport> run = {};

    SheetOrder order() const {
        return {kind, quote, totals, buyer, seller, kept.number, screens};
    }
};

SheetSaving::SheetSaving(Toolkit& toolkit, QuoteHistory& history, launch::BrowserServices& browsers)
    : toolkit_(toolkit), history_(history), browsers_(browsers) {}

SheetSaving::~SheetSaving() {
    if (job_) {
        toolkit_.stop_ticker();
        toolkit_.set_busy_cursor(false);
    }
}

void SheetSaving::start(const SheetOrder& order, const KeptSheet& kept,
                        launch::SheetFormat format) {
    job_ = std::make_unique<Job>(Job{order.kind,
                                     order.quote,
                                     order.totals,
                                     order.buyer,
                                     order.seller,
                                     {order.screens.begin(), order.screens.end()},
                                     kept,
                                     format,
                                     beside(kept.path, format)});
    job_->run = std::make_unique<launch::SheetExport>(
        browsers_, launch::SheetExportRequest{kept.path, job_->output, format, {}});
    // No browser, or none that started: nothing to wait for.
    if (job_->run->state() != launch::SheetExport::State::Working) {
        return finish();
    }
    toolkit_.set_busy_cursor(true);
    toolkit_.start_ticker(saving_look_period.count(),
                          [this](std::chrono::milliseconds since_start) { ticked(since_start); });
}

void SheetSaving::ticked(std::chrono::milliseconds since_start) {
    if (job_ && job_->run->poll(since_start) != launch::SheetExport::State::Working) {
        toolkit_.stop_ticker();
        toolkit_.set_busy_cursor(false);
        finish();
    }
}

// The job ends before the message is shown, so that the items are back while it is open. The
// row is logged before the folder is shown, as a kept sheet is logged before it is opened.
void SheetSaving::finish() {
    const std::unique_ptr<Job> job = std::move(job_);
    const bool done = job->run->state() == launch::SheetExport::State::Done;
    const std::string warning = history_.log_sheet(
        job->order(), job->kept, done ? beside(job->kept.name, job->format) : job->kept.name);
    const std::string title(documents::sheet_title(job->kind));
    const std::string log_problem = warning.empty() ? std::string() : "\n" + warning;
    if (!done) {
        return toolkit_.show_warning(job->run->failure() + "\n" + title + "网页已保存在 " +
                                     job->kept.path + "。" + log_problem);
    }
    std::string message = title + std::string(launch::format_noun(job->format)) + "已保存在 " +
                          job->output + "。";
    if (!browsers_.show_in_folder(job->output)) {
        message += "\n无法打开它所在的文件夹。";
    }
    toolkit_.show_message(message + log_problem);
}

}  // namespace pixtallo::ui
