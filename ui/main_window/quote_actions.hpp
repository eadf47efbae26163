#pragma once
// What the window's context menu and its shortcuts do: each quote command re-runs the last preset
// clicked (or product quoted) on the fields as they are now, exactly as a click on it would, so
// the figures handed on agree with the inputs shown.

#include <string>
#include <vector>

#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/job.hpp"
#include "engine/quote/quoted_model.hpp"
#include "launch/browser_services.hpp"
#include "launch/sheet_export.hpp"
#include "settings/store.hpp"
#include "ui/main_window/edit_box_fields.hpp"
#include "ui/main_window/quote_history.hpp"
#include "ui/main_window/quote_menu.hpp"
#include "ui/main_window/remembered_buyer.hpp"
#include "ui/main_window/result_boxes.hpp"
#include "ui/main_window/sheet_saving.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

class QuoteActions {
  public:
    QuoteActions(Toolkit& toolkit, settings::Store& store, QuoteHistory& history,
                 launch::BrowserServices& browsers, EditBoxFields& fields, ResultBoxes& results)
        : toolkit_(toolkit),
          store_(store),
          history_(history),
          fields_(fields),
          results_(results),
          entries_(remembered_buyer(store)),
          saving_(toolkit, history, browsers) {}

    // A preset button's procedure has run; the quote commands use that preset from now on.
    void preset_clicked(const engine::PresetEntry& preset) {
        model_ = engine::quote::preset_model(preset);
    }

    // Opens the menu at `screen` and carries out the item chosen.
    void open_menu(Point screen);

    // True when the key is one of the shortcuts; it is then taken, and beeps when its command
    // cannot be chosen yet.
    bool shortcut(const KeyPress& key);

  private:
    // What a sheet's number belongs to: each screen's model name, and its fields (a product
    // changed in between gives other results) or its name and inputs, and the form's entries.
    // Sheets made for the same quote carry one number, so a 报价单 and its 成本明细 pair up.
    struct QuoteIdentity {
        std::vector<std::string> screens;
        engine::quote::BuyerEntries entries;
        friend bool operator==(const QuoteIdentity&, const QuoteIdentity&) = default;
    };

    // What a sheet is made of once the buyer has been asked for: the current screen's fresh
    // quote, or else the screens added to the quote being built.
    struct SheetParts {
        std::optional<engine::quote::Quote> current;
        std::vector<engine::quote::Screen> screens;
        engine::quote::Totals totals;
        engine::quote::SellerProfile seller;
        QuoteIdentity identity;
    };

    QuoteMenuState menu_state() const;

    void carry_out(QuoteCommand command);
    // Shows what the quote history says went wrong; nothing when it says nothing.
    void warn_about(const std::string& problem);
    void copy_text();
    // Quotes the product the user chooses from the list as a preset button quotes its preset,
    // its 单价 (when set) first written into 板单价.
    void quote_other_product();
    void make_sheet(documents::SheetKind kind);
    // Keeps the customer sheet without opening it, then prints it to a PDF or a picture.
    void save_sheet(launch::SheetFormat format);
    // Asks for the buyer (the profile first, once) for the fresh quote of the current screen,
    // or for the screens added; none when there is no quote, the user cancelled, or the totals
    // cannot be made (the user told why).
    std::optional<SheetParts> sheet_parts();
    // The order of a sheet of `kind` made of `parts`, with the number of an earlier sheet of the
    // same quote, so that they pair up.
    SheetOrder sheet_order(documents::SheetKind kind, const SheetParts& parts) const;
    // Remembers which quote a kept sheet's number belongs to.
    void numbered(QuoteIdentity identity, const KeptSheet& kept);
    // The current screen, re-run and past the hand-over checks, added to the quote being built.
    void add_to_job();
    // Empties the quote being built, once the user has said so.
    void clear_job();
    // 报价记录: the history, and the quote of the sheet 重新报价 chose there, loaded.
    void show_history();
    // 打开报价单…: a kept sheet chosen in the quote history's folder, its quote loaded.
    void open_sheet();
    // Loads the quote a kept sheet carries, to be revised: the first screen into the fields, run
    // by its preset or product, every screen of a job into the quote being built, and the buyer,
    // lines and tax rate into the next form. A sheet that cannot be reloaded changes nothing.
    void reopen(const std::string& path);
    // The number of the sheet being revised, for a sheet of the same customer; else empty.
    std::string revised_number() const;
    // The quote of the last model, re-run now and past the hand-over checks; none (the user told
    // why, or sent back to a field) when there is none.
    std::optional<engine::quote::Quote> fresh_quote();
    // Whether the quote may be handed over: nothing in the fields needs a second look, or the
    // user chose to go on regardless. Otherwise the focus goes to the first field named.
    bool passes_hand_over_checks();

    Toolkit& toolkit_;
    settings::Store& store_;
    QuoteHistory& history_;
    EditBoxFields& fields_;
    ResultBoxes& results_;
    std::optional<engine::quote::QuotedModel> model_;  // the preset or product quoted last
    std::vector<engine::quote::Screen> job_;           // the screens added to the quote being built
    engine::quote::BuyerEntries entries_;              // the last sheet's form, offered again
    // The empty profile is asked about once a session: a restart asks again while it is empty.
    bool profile_offered_ = false;
    QuoteIdentity numbered_;  // the quote the last sheet's number belongs to
    std::string number_;
    // The sheet reopened last, and its customer: sheets for that customer revise it.
    std::string revised_;
    std::string revised_customer_;
    SheetSaving saving_;
};

}  // namespace pixtallo::ui
