#pragma once
// What the window starts outside itself: the calculator, and web pages and links in the user's
// browser. MainWindow calls them through this interface, so the window logic can be tested
// against recording launchers.

#include <string>
#include <string_view>

#include "ui/layout/control_layout.hpp"

namespace pixtallo::ui {

// A left-button event's arguments: the position inside the control, each co-ordinate an unsigned
// 16-bit value, and the modifier keys held, summed.
struct LeftPress {
    Point at;
    int modifiers;
};

class Launchers {
  public:
    // 按钮10's click: what the user must be told when no calculator started, empty when one did.
    virtual std::string run_system_calculator() = 0;
    virtual void open_banner_web_page(const LeftPress& press) = 0;  // a left press on the banner
    // What a hypertext box does with a press on one of its links.
    virtual void open_link(std::string_view address) = 0;

  protected:
    ~Launchers() = default;
};

}  // namespace pixtallo::ui
