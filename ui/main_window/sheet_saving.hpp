#pragma once
// A customer sheet saved as a PDF or a picture: kept as HTML first, then printed by the user's
// browser while the window goes on working, with the wait cursor shown. Its log row waits for the
// result, so that it names the file the salesperson sends: the PDF or picture, or the HTML sheet
// when printing failed.

#include <chrono>
#include <memory>

#include "launch/browser_services.hpp"
#include "launch/sheet_export.hpp"
#include "ui/main_window/quote_history.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

// How often a printing browser is looked at.
inline constexpr std::chrono::milliseconds saving_look_period{100};

class SheetSaving {
  public:
    SheetSaving(Toolkit& toolkit, QuoteHistory& history, launch::BrowserServices& browsers);
    // A browser still printing is stopped; its sheet stays kept, unlogged.
    ~SheetSaving();
    SheetSaving(const SheetSaving&) = delete;
    SheetSaving& operator=(const SheetSaving&) = delete;

    // True from start until the user has been told the result.
    bool busy() const { return job_ != nullptr; }
    // Prints the sheet that keep_sheet kept for `order` to a file of the same name beside it. The
    // order's parts are copied. Only while not busy.
    void start(const SheetOrder& order, const KeptSheet& kept, launch::SheetFormat format);

  private:
    struct Job;
    void ticked(std::chrono::milliseconds since_start);
    // Logs the sheet, shows the file, and tells the user.
    void finish();

    Toolkit& toolkit_;
    QuoteHistory& history_;
    launch::BrowserServices& browsers_;
    std::unique_ptr<Job> job_;
};

}  // namespace pixtallo::ui
