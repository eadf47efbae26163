#pragma once
// MainWindow at run time: built from its layout, its events dispatched through the binding table,
// and the keyboard and mouse rules applied before any control sees a message.

#include <string_view>

#include "launch/browser_services.hpp"
#include "settings/store.hpp"
#include "ui/main_window/edit_box_fields.hpp"
#include "ui/main_window/launchers.hpp"
#include "ui/main_window/quote_actions.hpp"
#include "ui/main_window/quote_history.hpp"
#include "ui/main_window/result_boxes.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

class MainWindow final : private EventSink {
  public:
    // The launchers and the quote history share `toolkit` with it; `store` keeps the profile
    // and the remembered prices; `browsers` print sheets to PDFs and pictures.
    MainWindow(Toolkit& toolkit, settings::Store& store, Launchers& launchers,
               QuoteHistory& history, launch::BrowserServices& browsers);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Builds the window hidden, writes the remembered prices into their fields, fires its
    // creation-complete event, then shows and activates it with the focus on the first control
    // of the tab ring.
    void open();

    // Runs the message loop until the window has closed; the program's exit status, 0.
    int run();

  private:
    bool key_pressed(const KeyPress& key) override;
    PressOutcome left_pressed(ControlId target, Point at, int modifiers) override;
    void clicked(ControlId button) override;
    void timer_ticked(ControlId timer) override;
    void link_pressed(ControlId view, std::string_view address) override;
    void text_edited(ControlId edit_box) override;
    bool context_menu_requested(ControlId target, std::optional<Point> screen) override;

    // Runs the handler that the binding table gives the control's event, if any, with a left
    // press's arguments when the event is one.
    void fire(std::string_view control, int event, const LeftPress& press = {});

    Toolkit& toolkit_;
    settings::Store& store_;
    Launchers& launchers_;
    EditBoxFields fields_;
    ResultBoxes results_;
    QuoteActions quote_actions_;
};

}  // namespace pixtallo::ui
