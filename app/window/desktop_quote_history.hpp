#pragma once
// The quote history in the user's documents folder: the sheets kept there, the folder itself and
// the quote log beside them.

#include "launch/browser_services.hpp"
#include "launch/process_services.hpp"
#include "ui/main_window/quote_history.hpp"

namespace pixtallo::app::window {

class DesktopQuoteHistory final : public ui::QuoteHistory {
  public:
    // `browsers` shows a file in its folder, as it does a PDF it made.
    DesktopQuoteHistory(launch::ProcessServices& processes, launch::BrowserServices& browsers)
        : processes_(processes), browsers_(browsers) {}

    ui::KeptSheet keep_and_open_sheet(const ui::SheetOrder& order) override;
    ui::KeptSheet keep_sheet(const ui::SheetOrder& order) override;
    std::string log_sheet(const ui::SheetOrder& order, const ui::KeptSheet& kept,
                          std::string_view file) override;
    std::string open_quote_folder() override;
    launch::PathOrProblem quote_folder() override;
    ui::LogRecords read_log() override;
    std::string kept_file_path(std::string_view name) override;
    bool file_exists(const std::string& path) override { return processes_.file_exists(path); }
    std::optional<std::string> read_file(const std::string& path) override;
    std::string open_file(const std::string& path) override;
    std::string show_file(const std::string& path) override;
    launch::PathOrProblem keep_log_export(std::string_view bytes) override;

  private:
    launch::ProcessServices& processes_;
    launch::BrowserServices& browsers_;
};

}  // namespace pixtallo::app::window
