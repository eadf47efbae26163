#pragma once
// What the window's events do outside the window itself: starting the calculator and opening
// addresses. MainWindow calls them through this interface, so the window logic can be tested
// against recording handlers.

#include <string_view>

#include "ui/layout/control_layout.hpp"

namespace pixtallo::ui {

// A left-button event's arguments: the position inside the control, each co-ordinate an unsigned
// 16-bit value, and the modifier keys held, summed.
struct LeftPress {
    Point at;
    int modifiers;
};

class BoundHandlers {
  public:
    virtual void run_system_calculator() = 0;                       // 按钮10's click
    virtual void open_banner_web_page(const LeftPress& press) = 0;  // a left press on the banner
    // Not a binding: what a hypertext box does with a press on one of its links.
    virtual void open_link(std::string_view address) = 0;

  protected:
    ~BoundHandlers() = default;
};

}  // namespace pixtallo::ui
