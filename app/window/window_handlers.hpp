#pragma once
// What the window's bound events do in the program outside the window: the launchers and
// opening a link.

#include "launch/process_services.hpp"
#include "ui/main_window/bound_handlers.hpp"

namespace pixtallo::app::window {

class WindowHandlers final : public ui::BoundHandlers {
  public:
    explicit WindowHandlers(launch::ProcessServices& processes) : processes_(processes) {}

    void run_system_calculator() override;
    void open_banner_web_page(const ui::LeftPress& press) override;
    void open_link(std::string_view address) override;

  private:
    launch::ProcessServices& processes_;
};

}  // namespace pixtallo::app::window
