#pragma once
// The quote history in the user's documents folder: the sheets kept there, the folder itself and
// the quote log beside them.

#include "launch/process_services.hpp"
#include "ui/main_window/quote_history.hpp"

namespace pixtallo::app::window {

class DesktopQuoteHistory final : public ui::QuoteHistory {
  public:
    explicit DesktopQuoteHistory(launch::ProcessServices& processes) : processes_(processes) {}

    ui::KeptSheet keep_and_open_sheet(const ui::SheetOrder& order) override;
    ui::KeptSheet keep_sheet(const ui::SheetOrder& order) override;
    std::string log_sheet(const ui::SheetOrder& order, const ui::KeptSheet& kept,
                          std::string_view file) override;
    std::string open_quote_folder() override;
    std::string open_quote_log() override;

  private:
    launch::ProcessServices& processes_;
};

}  // namespace pixtallo::app::window
