#pragma once
// Where the quote menu's sheets are kept: the quote history's folder and its log. The quote
// actions call it through this interface, so they can be tested against a recording history.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/quote_log_records.hpp"
#include "documents/sheets.hpp"
#include "engine/calendar_time.hpp"
#include "engine/quote/job.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/totals.hpp"
#include "launch/quote_history.hpp"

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
    // The number of the sheet this one revises; empty for none.
    std::string revises = {};
};

// The quote log as the history reads it back: its rows newest first, and what the user must be
// told when a log could not be read (empty when all were; the rows read are there all the same).
struct LogRecords {
    std::vector<documents::QuoteLogRecord> records;
    std::string problem;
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
    // The quote history's folder, made when it is not there yet.
    virtual launch::PathOrProblem quote_folder() = 0;
    // The rows of the quote log, never writing it.
    virtual LogRecords read_log() = 0;
    // Where the file a log row names (its 文件) is: in the quote history's folder.
    virtual std::string kept_file_path(std::string_view name) = 0;
    virtual bool file_exists(const std::string& path) = 0;
    // A file's bytes; none when it cannot be read.
    virtual std::optional<std::string> read_file(const std::string& path) = 0;
    // Opens a file with the desktop's opener, or shows it in its folder (selected where the
    // desktop can); what the user must be told when it failed, empty when it worked.
    virtual std::string open_file(const std::string& path) = 0;
    virtual std::string show_file(const std::string& path) = 0;
    // Writes an export of the log as a new file in the quote history's folder, never over another.
    virtual launch::PathOrProblem keep_log_export(std::string_view bytes) = 0;

  protected:
    ~QuoteHistory() = default;
};

}  // namespace pixtallo::ui
