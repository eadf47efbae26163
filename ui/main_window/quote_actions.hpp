#pragma once
// What the window's context menu and its shortcuts do: each quote command re-runs the last preset
// clicked on the fields as they are now, exactly as a click on it would, so the figures handed on
// agree with the inputs shown.

#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "ui/main_window/bound_handlers.hpp"
#include "ui/main_window/quote_menu.hpp"
#include "ui/main_window/result_boxes.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

class QuoteActions {
  public:
    QuoteActions(Toolkit& toolkit, BoundHandlers& handlers, engine::Fields& fields,
                 ResultBoxes& results)
        : toolkit_(toolkit), handlers_(handlers), fields_(fields), results_(results) {}

    // A preset button's procedure has run; the quote commands use that preset from now on.
    void preset_clicked(const engine::PresetEntry& preset) { last_preset_ = &preset; }

    // Opens the menu at `screen` and carries out the item chosen.
    void open_menu(Point screen);

    // True when the key is one of the shortcuts; it is then taken, and beeps when no preset has
    // been clicked yet.
    bool shortcut(const KeyPress& key);

  private:
    void carry_out(QuoteCommand command);
    void copy_text();
    void make_sheet(engine::quote::SheetKind kind);
    // The quote of the last preset, re-run now; none (the user told why) when there is none.
    std::optional<engine::quote::Quote> fresh_quote();

    Toolkit& toolkit_;
    BoundHandlers& handlers_;
    engine::Fields& fields_;
    ResultBoxes& results_;
    const engine::PresetEntry* last_preset_ = nullptr;
};

}  // namespace pixtallo::ui
