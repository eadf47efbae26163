#include "ui/main_window/quote_actions.hpp"

#include <vector>

#include "engine/quotation.hpp"
#include "engine/quote/quote_summary.hpp"
#include "ui/main_window/remembered_prices.hpp"

namespace pixtallo::ui {

void QuoteActions::open_menu(Point screen) {
    const bool remembered = prices_remembered(toolkit_);
    std::vector<MenuItem> items;
    for (const QuoteMenuEntry& entry : quote_menu_entries) {
        items.push_back({entry.text, entry.shortcut,
                         quote_command_enabled(entry.command, last_preset_ != nullptr, remembered),
                         entry.separator_before});
    }
    const auto chosen = toolkit_.popup_menu(screen, items);
    // An adapter offers only the enabled items; the check keeps a stray index harmless.
    if (chosen && *chosen < items.size() && items[*chosen].enabled) {
        carry_out(quote_menu_entries[*chosen].command);
    }
}

bool QuoteActions::shortcut(const KeyPress& key) {
    const auto command = shortcut_command(key);
    if (!command) {
        return false;
    }
    if (last_preset_ == nullptr) {
        toolkit_.beep();
    } else {
        carry_out(*command);
    }
    return true;
}

void QuoteActions::carry_out(QuoteCommand command) {
    switch (command) {
        case QuoteCommand::CopyText:
            return copy_text();
        case QuoteCommand::CustomerSheet:
            return make_sheet(engine::quote::SheetKind::Customer);
        case QuoteCommand::CostingSheet:
            return make_sheet(engine::quote::SheetKind::Costing);
        case QuoteCommand::OpenFolder:
            if (const std::string problem = handlers_.open_quote_folder(); !problem.empty()) {
                toolkit_.show_warning(problem);
            }
            return;
        case QuoteCommand::RememberPrices:
            if (!remember_prices(toolkit_, fields_)) {
                toolkit_.show_warning("无法保存单价设置。");
            }
            return;
        case QuoteCommand::ForgetPrices:
            return forget_prices(toolkit_);
    }
}

void QuoteActions::copy_text() {
    if (const auto quote = fresh_quote()) {
        if (!toolkit_.set_clipboard_text(engine::quote::quote_summary(*quote))) {
            toolkit_.show_warning("无法把报价文字放到剪贴板上，请稍后再试。");
        }
    }
}

void QuoteActions::make_sheet(engine::quote::SheetKind kind) {
    if (const auto quote = fresh_quote()) {
        if (const std::string problem = handlers_.keep_and_open_sheet(kind, *quote);
            !problem.empty()) {
            toolkit_.show_warning(problem);
        }
    }
}

std::optional<engine::quote::Quote> QuoteActions::fresh_quote() {
    engine::QuotationProcedure(last_preset_->preset).run(fields_);
    results_.refreshed();  // the results shown are those of the inputs now
    auto made = engine::quote::make_quote(*last_preset_, fields_);
    if (auto* quote = std::get_if<engine::quote::Quote>(&made)) {
        return std::move(*quote);
    }
    toolkit_.show_warning("无法生成报价：" + std::get<engine::quote::NoQuote>(made).reason);
    return std::nullopt;
}

}  // namespace pixtallo::ui
