/*
 * Turns a QuoteMenuState into which items can be chosen, and Ctrl key presses into commands, so a
 * shortcut obeys the same rules as its menu item; it also words the two status lines.
 */
#include "ui/main_window/quote_menu.hpp"

namespace pixtallo::ui {

std::string quoted_product_line(std::string_view name) {
    return "当前产品：" + std::string(name);
}

std::string job_size_line(std::size_t screens) {
    return "报价单中已有 " + std::to_string(screens) + " 块屏";
}

bool quote_command_enabled(QuoteCommand command, const QuoteMenuState& state) {
    switch (command) {
        case QuoteCommand::CopyText:
        case QuoteCommand::AddToJob:
            return state.preset_clicked;
        case QuoteCommand::CustomerSheet:
        case QuoteCommand::CostingSheet:
            return state.preset_clicked || state.job_screens > 0;
        case QuoteCommand::SavePdf:
        case QuoteCommand::SavePicture:
            // A save already running also disables both save items, so a second PDF or picture
            // save cannot start alongside it.
            return (state.preset_clicked || state.job_screens > 0) && !state.saving;
        case QuoteCommand::ClearJob:
            return state.job_screens > 0;
        case QuoteCommand::ForgetPrices:
            return state.prices_remembered;
        case QuoteCommand::OpenFolder:
        case QuoteCommand::History:
        case QuoteCommand::OpenSheet:
        case QuoteCommand::SheetSettings:
        case QuoteCommand::RememberPrices:
        case QuoteCommand::OtherProduct:
        case QuoteCommand::MyProducts:
            return true;
    }
    // Reached only by a value outside the enumerators, such as one cast from a stray integer; it
    // is never enabled.
    return false;
}

std::optional<QuoteCommand> shortcut_command(const KeyPress& key) {
    // Every shortcut needs Ctrl; without it no key is taken.
    if (!key.ctrl) {
        return std::nullopt;
    }
    if (key.key == Key::C && key.shift) {
        return QuoteCommand::CopyText;
    }
    // P alone accepts both Shift states, Shift choosing the PDF over the customer sheet; the other
    // keys need Shift exactly as checked, so Ctrl+Shift+K gives none.
    if (key.key == Key::P) {
        return key.shift ? QuoteCommand::SavePdf : QuoteCommand::CustomerSheet;
    }
    if (key.key == Key::K && !key.shift) {
        return QuoteCommand::OtherProduct;
    }
    if (key.key == Key::Enter && !key.shift) {
        return QuoteCommand::AddToJob;
    }
    if (key.key == Key::H && !key.shift) {
        return QuoteCommand::History;
    }
    if (key.key == Key::O && !key.shift) {
        return QuoteCommand::OpenSheet;
    }
    return std::nullopt;
}

}  // namespace pixtallo::ui
