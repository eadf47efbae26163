#pragma once
// What the window's bound events do in the program outside the window: the launchers, opening a
// link, and keeping quote sheets in the quote history and its log.

#include "launch/process_services.hpp"
#include "ui/main_window/bound_handlers.hpp"

namespace pixtallo::app::window {

class WindowHandlers final : public ui::BoundHandlers {
  public:
    explicit WindowHandlers(launch::ProcessServices& processes) : processes_(processes) {}

    std::string run_system_calculator() override;
    void open_banner_web_page(const ui::LeftPress& press) override;
    void open_link(std::string_view address) override;
    ui::KeptSheet keep_and_open_sheet(const ui::SheetOrder& order) override;
    std::string open_quote_folder() override;
    std::string open_quote_log() override;

  private:
    launch::ProcessServices& processes_;
};

}  // namespace pixtallo::app::window
