#pragma once
// The window's launchers on the desktop's own services: the calculator, the banner's web page
// and the links of the hypertext boxes.

#include "launch/process_services.hpp"
#include "ui/main_window/launchers.hpp"

namespace pixtallo::app::window {

class DesktopLaunchers final : public ui::Launchers {
  public:
    explicit DesktopLaunchers(launch::ProcessServices& processes) : processes_(processes) {}

    std::string run_system_calculator() override;
    void open_banner_web_page(const ui::LeftPress& press) override;
    void open_link(std::string_view address) override;

  private:
    launch::ProcessServices& processes_;
};

}  // namespace pixtallo::app::window
