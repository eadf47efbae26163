#pragma once
// The command line, read into what the program is to do.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/quote/preset_quote.hpp"
#include "documents/sheets.hpp"
#include "engine/presets.hpp"
#include "engine/quote/buyer_entries.hpp"

namespace pixtallo::app::quote::cli {

// A command line the program cannot act on; the message names the problem.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Mode { Help, Version, Quote, Compare, Batch, QuoteFile, History };
enum class Format { Text, Csv, Json, Html, Pdf, Png };

// The formats that are a quote sheet: the HTML itself, or printed by a browser.
constexpr bool is_sheet(Format format) {
    return format == Format::Html || format == Format::Pdf || format == Format::Png;
}

struct Options {
    Mode mode = Mode::Compare;
    // For Mode::Quote: the name as given, and its preset; nullptr when it names none, which a
    // --products file may still hold.
    std::string model_name;
    const engine::PresetEntry* preset = nullptr;
    InputTexts inputs;  // exactly as given
    Format format = Format::Text;
    documents::SheetKind sheet = documents::SheetKind::Customer;  // for the sheet formats
    std::string batch_file = "-";                                 // "-" is standard input
    bool bom = false;      // CSV output starts with a UTF-8 byte-order mark, for Excel
    bool classic = false;  // batch CSV without the quote figures' columns
    bool quiet = false;    // no warnings on standard error; errors are still reported
    // --customer, --project, --contact, --phone, --tax-rate and up to three --extra NAME=AMOUNT,
    // for the sheet formats and json; the amounts and the rate are plain numbers.
    engine::quote::BuyerEntries buyer;
    std::optional<std::string> profile_file;   // --profile, for the sheet formats
    std::optional<std::string> products_file;  // --products, with --preset or --batch
    std::string quote_file;   // for Mode::QuoteFile: a project (.json) or a kept sheet (.html)
    std::string output_file;  // --output, which pdf and png need
    std::string browser;      // --browser, for pdf and png; empty for the first one installed
    // For Mode::History: the words searched for (empty for every row), and the log file of
    // --log; without it, the logs of the quote history.
    std::string history_query;
    std::optional<std::string> log_file;
};

// `args` without the program's name. Throws UsageError.
Options parse_options(std::span<const std::string_view> args);

}  // namespace pixtallo::app::quote::cli
