#include "ui/main_window/main_window.hpp"

#include "engine/presets.hpp"
#include "engine/quotation.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/link_banner/link_banner.hpp"
#include "ui/main_window/binding_table.hpp"
#include "ui/main_window/group_frames.hpp"
#include "ui/main_window/label_widths.hpp"
#include "ui/main_window/quote_menu.hpp"
#include "ui/main_window/remembered_prices.hpp"
#include "ui/main_window/tab_ring.hpp"

namespace pixtallo::ui {

MainWindow::MainWindow(Toolkit& toolkit, settings::Store& store, Launchers& launchers,
                       QuoteHistory& history, launch::BrowserServices& browsers)
    : toolkit_(toolkit),
      store_(store),
      launchers_(launchers),
      fields_(toolkit_),
      results_(toolkit_),
      quote_actions_(toolkit_, store_, history, browsers, fields_, results_) {
    toolkit_.set_event_sink(*this);
}

void MainWindow::open() {
    toolkit_.create_window(main_window_settings());
    // Created in reverse layout order, each hidden and first a child of the window.
    for (auto layout = controls().rbegin(); layout != controls().rend(); ++layout) {
        toolkit_.create_control(*layout);
    }
    for (const ControlLayout& layout : controls()) {
        if (layout.parent != window_id) {
            toolkit_.set_parent(layout.id, layout.parent);
        }
    }
    // Raising from the highest place down leaves the lowest place on top among its siblings.
    for (auto layout = controls().rbegin(); layout != controls().rend(); ++layout) {
        toolkit_.raise(layout->id);
    }
    widen_label_to_text(toolkit_, control_id(total_label));
    keep_clear_of_group_frame(toolkit_, control_id(calculator_button),
                              control_id(results_group_box));
    for (const ControlLayout& layout : controls()) {
        if (layout.visible()) {
            toolkit_.show_control(layout.id);
        }
    }
    for (const std::string_view name : quote_menu_hint_controls) {
        toolkit_.set_tooltip(control_id(name), quote_menu_hint);
    }
    restore_prices(store_, fields_);
    // The handlers rely on this running before anything has been drawn.
    fire(main_window_name, own_event);
    toolkit_.show_window();
    toolkit_.set_focus(tab_ring().front());
}

int MainWindow::run() {
    return toolkit_.run();
}

bool MainWindow::key_pressed(const KeyPress& key) {
    switch (key.key) {
        case Key::Escape:
            toolkit_.close_window();
            return true;
        case Key::Tab:
            toolkit_.set_focus(next_in_tab_ring(toolkit_.focus(), key.shift));
            return true;
        case Key::Enter:  // no default button, and Enter does not move the focus
            return !key.ctrl || quote_actions_.shortcut(key);
        case Key::F1:  // help is off
            return true;
        case Key::C:
        case Key::H:
        case Key::K:
        case Key::O:
        case Key::P:
            return quote_actions_.shortcut(key);
        case Key::Other:
            break;
    }
    return false;
}

PressOutcome MainWindow::left_pressed(ControlId target, Point at, int modifiers) {
    // The client area itself drags the window; the press also reaches the window, which has no
    // handler for it.
    if (target == window_id) {
        toolkit_.begin_window_drag();
        return PressOutcome::Deliver;
    }
    const ControlLayout& layout = control(target);
    // Labels and group boxes drag the window and never see the press. The picture banner does
    // not drag: its press opens the banner's web page.
    if (layout.kind == Kind::Label || layout.kind == Kind::GroupBox) {
        toolkit_.begin_window_drag();
        return PressOutcome::Swallow;
    }
    fire(layout.name, left_press_event, {event_position(at), modifiers});
    return PressOutcome::Deliver;
}

void MainWindow::clicked(ControlId button) {
    fire(control(button).name, own_event);
}

void MainWindow::timer_ticked(ControlId timer) {
    fire(control(timer).name, own_event);
}

void MainWindow::link_pressed(ControlId, std::string_view address) {
    launchers_.open_link(address);
}

void MainWindow::text_edited(ControlId edit_box) {
    results_.edited(edit_box);
}

bool MainWindow::context_menu_requested(ControlId target, std::optional<Point> screen) {
    // Edit boxes keep their own edit menu, and the hypertext boxes their links; of the buttons
    // only the presets carry a quote.
    if (target != window_id) {
        const ControlLayout& layout = control(target);
        const bool opens = layout.kind == Kind::Label || layout.kind == Kind::GroupBox ||
                           layout.kind == Kind::PicBox ||
                           (layout.kind == Kind::Button &&
                            engine::preset_by_button(layout.name) != nullptr);
        if (!opens) {
            return false;
        }
    }
    quote_actions_.open_menu(toolkit_.context_menu_point(target, screen));
    return true;
}

void MainWindow::fire(std::string_view control_name, int event, const LeftPress& press) {
    const Binding* binding = find_binding(control_name, event);
    if (binding == nullptr) {
        return;
    }
    switch (binding->handler) {
        case Handler::QuotationProcedure: {
            const engine::PresetEntry& preset = *engine::preset_by_button(control_name);
            engine::QuotationProcedure(preset.preset).run(fields_);
            results_.refreshed();
            quote_actions_.preset_clicked(preset);
            break;
        }
        case Handler::BuildLinkBanner:
            build_link_banner(toolkit_);
            break;
        case Handler::ScrollLinkBanner:
            scroll_link_banner(toolkit_);
            break;
        case Handler::WatchBannerHover:
            watch_banner_hover(toolkit_);
            break;
        case Handler::RunSystemCalculator:
            if (const std::string problem = launchers_.run_system_calculator(); !problem.empty()) {
                toolkit_.show_warning(problem);
            }
            break;
        case Handler::OpenBannerWebPage:
            launchers_.open_banner_web_page(press);
            break;
    }
}

}  // namespace pixtallo::ui
