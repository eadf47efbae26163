#pragma once
// Where the quote menu's sheets are kept: the quote history's folder and its log. The quote
// actions call it through this interface, so they can be tested against a recording history.

#include <span>
#include <string>
#include <string_view>

#include "documents/sheets.hpp"
#include "engine/calendar_time.hpp"
#include "engine/quote/job.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/totals.hpp"

namespace pixtallo::ui {

// A sheet to keep: its kind, what it prints, and its number, empty for a new one from the clock.
struct SheetOrder {
    documents::SheetKind kind;
    const engine::quote::Quote& quote;
    const engine::quote::Totals& totals;
    const engine::quote::BuyerEntries& buyer;
    const engine::quote::SellerProfile& seller;
    std::string number;
    // A job of several screens; `quote` is then the first. Empty for the current screen alone.
    std::span<const engine::quote::Screen> screens = {};
};

// What became of it. A sheet not kept has a failure and no number; a kept one has its number,
// and a warning when something after keeping it went wrong. Each message is what the user must
// be told, where and why. A kept sheet also says where it is and when it was kept, as its number
// has it.
struct KeptSheet {
    std::string number;
    std::string failure;
    std::string warning;
    std::string path = {};
    std::string name = {};  // the file's name in the quote history's folder
    engine::CalendarTime time = {};
};

class QuoteHistory {
  public:
    // Writes the sheet into the quote history under a new name, adds its row to the quote log,
    // then opens it. A log that cannot be written, or a sheet that cannot be opened, is a
    // warning: the sheet is kept all the same.
    virtual KeptSheet keep_and_open_sheet(const SheetOrder& order) = 0;
    // Writes the sheet as keep_and_open_sheet does, but neither logs nor opens it: its row waits
    // for log_sheet, once the file it names is known.
    virtual KeptSheet keep_sheet(const SheetOrder& order) = 0;
    // Adds the row of a sheet that keep_sheet kept to the quote log, its 文件 naming `file` (a
    // file in the quote history's folder). A warning when the log cannot be written, else empty.
    virtual std::string log_sheet(const SheetOrder& order, const KeptSheet& kept,
                                  std::string_view file) = 0;
    // Opens the quote history's folder, making it first when needed; what the user must be told
    // when it failed, empty when it worked.
    virtual std::string open_quote_folder() = 0;
    // Opens the quote log, with its header alone when no sheet has been logged yet; what the user
    // must be told when it failed, empty when it worked.
    virtual std::string open_quote_log() = 0;

  protected:
    ~QuoteHistory() = default;
};

}  // namespace pixtallo::ui
