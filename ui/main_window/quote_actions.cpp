#include "ui/main_window/quote_actions.hpp"

#include <variant>
#include <vector>

#include "documents/quote_summary.hpp"
#include "engine/quotation.hpp"
#include "engine/quote/blank.hpp"
#include "engine/quote/hand_over_checks.hpp"
#include "ui/main_window/history_window.hpp"
#include "ui/main_window/job_form.hpp"
#include "ui/main_window/known_customers.hpp"
#include "ui/main_window/product_list.hpp"
#include "ui/main_window/remembered_prices.hpp"
#include "ui/main_window/reopened_quote.hpp"
#include "ui/main_window/sheet_forms.hpp"
#include "ui/main_window/sheet_questions.hpp"

namespace pixtallo::ui {

QuoteMenuState QuoteActions::menu_state() const {
    return {model_.has_value(), prices_remembered(store_), job_.size(), saving_.busy()};
}

void QuoteActions::open_menu(Point screen) {
    const QuoteMenuState state = menu_state();
    std::vector<MenuItem> items;
    std::vector<std::optional<QuoteCommand>> commands;
    const bool product = model_ && model_->preset == nullptr;
    const std::string product_line = product ? quoted_product_line(model_->name) : std::string();
    const std::string job_line = job_size_line(job_.size());
    if (product) {
        items.push_back({product_line, "", false, false});
        commands.emplace_back();
    }
    for (const QuoteMenuEntry& entry : quote_menu_entries) {
        if (entry.command == QuoteCommand::ClearJob && !job_.empty()) {
            items.push_back({job_line, "", false, false});
            commands.emplace_back();
        }
        items.push_back({entry.text, entry.shortcut, quote_command_enabled(entry.command, state),
                         entry.separator_before});
        commands.emplace_back(entry.command);
    }
    const auto chosen = toolkit_.popup_menu(screen, items);
    // An adapter offers only the enabled items; the check keeps a stray index harmless.
    if (chosen && *chosen < items.size() && items[*chosen].enabled && commands[*chosen]) {
        carry_out(*commands[*chosen]);
    }
}

bool QuoteActions::shortcut(const KeyPress& key) {
    const auto command = shortcut_command(key);
    if (!command) {
        return false;
    }
    if (quote_command_enabled(*command, menu_state())) {
        carry_out(*command);
    } else {
        toolkit_.beep();
    }
    return true;
}

void QuoteActions::carry_out(QuoteCommand command) {
    switch (command) {
        case QuoteCommand::CopyText:
            return copy_text();
        case QuoteCommand::CustomerSheet:
            return make_sheet(documents::SheetKind::Customer);
        case QuoteCommand::CostingSheet:
            return make_sheet(documents::SheetKind::Costing);
        case QuoteCommand::SavePdf:
            return save_sheet(launch::SheetFormat::Pdf);
        case QuoteCommand::SavePicture:
            return save_sheet(launch::SheetFormat::Png);
        case QuoteCommand::SheetSettings:
            return edit_profile(toolkit_, store_);
        case QuoteCommand::OpenFolder:
            return warn_about(history_.open_quote_folder());
        case QuoteCommand::History:
            return show_history();
        case QuoteCommand::OpenSheet:
            return open_sheet();
        case QuoteCommand::RememberPrices:
            if (!remember_prices(store_, fields_)) {
                toolkit_.show_warning("无法保存单价设置。");
            }
            return;
        case QuoteCommand::ForgetPrices:
            return forget_prices(store_);
        case QuoteCommand::OtherProduct:
            return quote_other_product();
        case QuoteCommand::MyProducts:
            return manage_products(toolkit_, store_);
        case QuoteCommand::AddToJob:
            return add_to_job();
        case QuoteCommand::ClearJob:
            return clear_job();
    }
}

void QuoteActions::add_to_job() {
    const auto quote = fresh_quote();
    if (!quote) {
        return;
    }
    engine::quote::ScreenInputs inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i] = fields_.read(engine::input_fields[i]);
    }
    job_.push_back({added_screen_name(job_.size()), *model_, std::move(inputs), *quote});
    toolkit_.show_message("已加入报价单：" + job_.back().name + "（" + model_->name + "，" +
                          quote->screen_width + " × " + quote->screen_height + " 米）。\n" +
                          job_size_line(job_.size()) + "；Ctrl+P 生成这些屏的报价单。");
}

void QuoteActions::clear_job() {
    if (toolkit_.ask_to_proceed("清空报价单中的 " + std::to_string(job_.size()) + " 块屏？", "取消",
                                "清空")) {
        job_.clear();
    }
}

void QuoteActions::show_history() {
    if (const auto sheet = ui::show_history(toolkit_, history_)) {
        reopen(*sheet);
    }
}

void QuoteActions::open_sheet() {
    const launch::PathOrProblem folder = history_.quote_folder();
    if (!folder.problem.empty()) {
        return toolkit_.show_warning(folder.problem);
    }
    const auto chosen = toolkit_.ask_open_file(
        {"打开报价单", folder.path, "报价单", {"*.html", "*.htm", "*.pdf", "*.png", "*.json"}});
    if (chosen) {
        reopen(sheet_beside(*chosen));
    }
}

void QuoteActions::reopen(const std::string& path) {
    const auto bytes = history_.read_file(path);
    if (!bytes) {
        return toolkit_.show_warning("无法读取 " + path + "，报价未作改动。");
    }
    auto read = reopened_quote(*bytes);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return toolkit_.show_warning("无法重新报价 " + path + "：\n" + *problem +
                                     "\n窗口中的报价未作改动。");
    }
    auto& quote = std::get<ReopenedQuote>(read);
    const engine::quote::Screen& first = quote.screens.front();
    for (std::size_t i = 0; i < first.inputs.size(); ++i) {
        fields_.write(engine::input_fields[i], first.inputs[i]);
    }
    model_ = first.model;
    engine::QuotationProcedure(model_->panel).run(fields_);
    results_.refreshed();
    // A sheet of the current screen alone comes back as the current screen, so that changing
    // its inputs changes the revised sheet; a job's screens come back as the quote being built.
    const bool one_screen = quote.screens.size() == 1 && first.name.empty();
    job_ = one_screen ? std::vector<engine::quote::Screen>{} : std::move(quote.screens);
    entries_ = std::move(quote.buyer);
    revised_ = std::move(quote.number);
    revised_customer_ = entries_.customer;
    // The revision is a sheet of its own, even with nothing changed: it never takes the
    // number of the sheet it revises.
    numbered_ = {};
    number_.clear();
    toolkit_.show_message(
        "已载入" + (revised_.empty() ? std::string("报价") : "报价单 " + revised_) +
        (job_.empty() ? "" : "，" + job_size_line(job_.size())) +
        "。\n修改后按 Ctrl+P 生成新的报价单" +
        (revised_.empty() ? "。" : "，它将注明“修订自 报价单号 " + revised_ + "”。"));
}

std::string QuoteActions::revised_number() const {
    return entries_.customer == revised_customer_ ? revised_ : std::string();
}

void QuoteActions::quote_other_product() {
    const auto product = choose_product(toolkit_, store_);
    if (!product) {
        return;
    }
    auto model = engine::quote::product_model(*product);
    if (!model) {  // a list changed outside the window
        std::string message = "无法按“" + product->name + "”报价：";
        for (const std::string& problem : engine::product_problems(*product, {})) {
            message += "\n• " + problem;
        }
        toolkit_.show_warning(message);
        return;
    }
    if (!engine::quote::is_blank(product->unit_price)) {
        fields_.write(engine::Field::ModulePrice, product->unit_price);
    }
    engine::QuotationProcedure(model->panel).run(fields_);
    results_.refreshed();
    model_ = std::move(model);
}

void QuoteActions::warn_about(const std::string& problem) {
    if (!problem.empty()) {
        toolkit_.show_warning(problem);
    }
}

void QuoteActions::copy_text() {
    if (const auto quote = fresh_quote()) {
        if (!toolkit_.set_clipboard_text(documents::quote_summary(*quote))) {
            toolkit_.show_warning("无法把报价文字放到剪贴板上，请稍后再试。");
        }
    }
}

void QuoteActions::make_sheet(documents::SheetKind kind) {
    const auto parts = sheet_parts();
    if (!parts) {
        return;
    }
    const KeptSheet kept = history_.keep_and_open_sheet(sheet_order(kind, *parts));
    numbered(parts->identity, kept);
    warn_about(kept.failure);
    warn_about(kept.warning);
}

void QuoteActions::save_sheet(launch::SheetFormat format) {
    const auto parts = sheet_parts();
    if (!parts) {
        return;
    }
    const SheetOrder order = sheet_order(documents::SheetKind::Customer, *parts);
    const KeptSheet kept = history_.keep_sheet(order);
    numbered(parts->identity, kept);
    if (!kept.failure.empty()) {
        return warn_about(kept.failure);
    }
    saving_.start(order, kept, format);
}

// Every sheet asks for the buyer first, offering the last sheet's entries, so a sheet never goes
// out with another job's buyer unseen. Escape writes nothing. With screens added to the quote
// being built, the sheet is theirs; otherwise the current screen's.
std::optional<QuoteActions::SheetParts> QuoteActions::sheet_parts() {
    std::optional<engine::quote::Quote> current;
    if (job_.empty()) {
        current = fresh_quote();
        if (!current) {
            return std::nullopt;
        }
    }
    if (!profile_offered_) {
        profile_offered_ = offer_profile_first(toolkit_, store_);
    }
    std::vector<engine::quote::Screen> screens;
    // The customers of the log are offered; a log that cannot be read offers none, unsaid here:
    // the history window says why.
    const std::vector<KnownCustomer> customers = known_customers(history_.read_log().records);
    if (current) {
        auto entries = ask_buyer(toolkit_, current->total, current->cost, entries_, customers);
        if (!entries) {
            return std::nullopt;
        }
        entries_ = std::move(*entries);
    } else {
        auto answer = ask_job(toolkit_, job_, entries_, customers);
        if (!answer) {
            return std::nullopt;
        }
        entries_ = std::move(answer->entries);
        screens = std::move(answer->screens);
        job_ = screens;  // the names given and the screens removed hold for the next sheet
    }
    // Not being able to keep the form for the next session is no reason to withhold the sheet.
    static_cast<void>(remember_buyer(store_, entries_));
    auto totals = current ? engine::quote::make_totals(*current, entries_)
                          : engine::quote::make_totals(screens, entries_);
    if (const auto* problem = std::get_if<engine::quote::TotalsProblem>(&totals)) {
        toolkit_.show_warning("无法生成报价单：" + problem->message);
        return std::nullopt;
    }
    QuoteIdentity identity{{}, entries_};
    if (current) {
        identity.screens.push_back(model_->name);
        for (std::size_t i = 0; i < engine::field_count; ++i) {
            identity.screens.push_back(fields_.read(static_cast<engine::Field>(i)));
        }
    }
    for (const engine::quote::Screen& screen : screens) {
        identity.screens.push_back(screen.name);
        identity.screens.push_back(screen.model.name);
        identity.screens.insert(identity.screens.end(), screen.inputs.begin(), screen.inputs.end());
    }
    return SheetParts{std::move(current), std::move(screens),
                      std::get<engine::quote::Totals>(std::move(totals)), read_profile(store_),
                      std::move(identity)};
}

SheetOrder QuoteActions::sheet_order(documents::SheetKind kind, const SheetParts& parts) const {
    return {kind,          parts.current ? *parts.current : parts.screens.front().quote,
            parts.totals,  entries_,
            parts.seller,  parts.identity == numbered_ ? number_ : std::string(),
            parts.screens, revised_number()};
}

void QuoteActions::numbered(QuoteIdentity identity, const KeptSheet& kept) {
    if (!kept.number.empty()) {
        numbered_ = std::move(identity);
        number_ = kept.number;
    }
}

std::optional<engine::quote::Quote> QuoteActions::fresh_quote() {
    engine::QuotationProcedure(model_->panel).run(fields_);
    results_.refreshed();  // the results shown are those of the inputs now
    // Asked before the quote is made, so that a size too small for one module is named with its
    // field, and the focus can go there, rather than only failing.
    if (!passes_hand_over_checks()) {
        return std::nullopt;
    }
    auto made = engine::quote::make_quote(*model_, fields_);
    if (auto* quote = std::get_if<engine::quote::Quote>(&made)) {
        return std::move(*quote);
    }
    toolkit_.show_warning("无法生成报价：" + std::get<engine::quote::NoQuote>(made).reason);
    return std::nullopt;
}

bool QuoteActions::passes_hand_over_checks() {
    engine::FieldTexts texts;
    for (std::size_t i = 0; i < engine::field_count; ++i) {
        const auto field = static_cast<engine::Field>(i);
        texts.write(field, fields_.read(field));
    }
    const auto problems = engine::quote::hand_over_problems(texts);
    if (problems.empty()) {
        return true;
    }
    std::string message = "请先核对：\n";
    for (const engine::quote::HandOverProblem& problem : problems) {
        message += "\n• " + engine::quote::problem_in_chinese(problem);
    }
    if (toolkit_.ask_to_proceed(message, stay_to_mend, go_on_regardless)) {
        return true;
    }
    toolkit_.set_focus(fields_.box_of(problems.front().field));
    return false;
}

}  // namespace pixtallo::ui
