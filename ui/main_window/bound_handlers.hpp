#pragma once
// What the window's events do outside the window itself: starting the calculator, opening
// addresses, and keeping and opening quote sheets. MainWindow calls them through this interface,
// so the window logic can be tested against recording handlers.

#include <string>
#include <string_view>

#include "documents/sheets.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/totals.hpp"
#include "ui/layout/control_layout.hpp"

namespace pixtallo::ui {

// A left-button event's arguments: the position inside the control, each co-ordinate an unsigned
// 16-bit value, and the modifier keys held, summed.
struct LeftPress {
    Point at;
    int modifiers;
};

// A sheet to keep: its kind, what it prints, and its number, empty for a new one from the clock.
struct SheetOrder {
    documents::SheetKind kind;
    const engine::quote::Quote& quote;
    const engine::quote::Totals& totals;
    const engine::quote::BuyerEntries& buyer;
    const engine::quote::SellerProfile& seller;
    std::string number;
};

// What became of it: what the user must be told (where and why), empty when it worked, and the
// number the sheet carries.
struct KeptSheet {
    std::string problem;
    std::string number;
};

class BoundHandlers {
  public:
    // 按钮10's click: what the user must be told when no calculator started, empty when one did.
    virtual std::string run_system_calculator() = 0;
    virtual void open_banner_web_page(const LeftPress& press) = 0;  // a left press on the banner
    // Not a binding: what a hypertext box does with a press on one of its links.
    virtual void open_link(std::string_view address) = 0;

    // Not bindings: the quote menu's file actions.
    // Writes the sheet into the quote history under a new name, adds its row to the quote log,
    // then opens it. A log that cannot be written is told in `problem`, the sheet kept all the
    // same.
    virtual KeptSheet keep_and_open_sheet(const SheetOrder& order) = 0;
    // Opens the quote history's folder, making it first when needed; what the user must be told
    // when it failed, empty when it worked.
    virtual std::string open_quote_folder() = 0;
    // Opens the quote log, with its header alone when no sheet has been logged yet; what the user
    // must be told when it failed, empty when it worked.
    virtual std::string open_quote_log() = 0;

  protected:
    ~BoundHandlers() = default;
};

}  // namespace pixtallo::ui
