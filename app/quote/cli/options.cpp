/*
 * Reads the arguments once, left to right, storing each option into Options and keeping a
 * seen-flag for each so that a repeat throws UsageError. Only after the loop are the combinations
 * checked. History is checked first and returns early, then --log, the printed formats, quote
 * files, the buyer, profile, sheet and CSV options, and finally batch, single quote or comparison.
 * The checks run in a fixed order, so on a line with several mistakes the first failing check
 * names the problem. --help and --version stop reading at once.
 */
#include "app/quote/cli/options.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

#include "app/quote/input_names.hpp"
#include "app/quote/preset_names.hpp"
#include "app/quote/quoted_text.hpp"
#include "engine/quote/blank.hpp"
#include "engine/quote/totals.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::quote::cli {
namespace {

// Only these exact lowercase names match, so "CSV" or "Text" throws, and the message lists the
// choices.
Format parse_format(std::string_view text) {
    if (text == "text") {
        return Format::Text;
    }
    if (text == "csv") {
        return Format::Csv;
    }
    if (text == "json") {
        return Format::Json;
    }
    if (text == "html") {
        return Format::Html;
    }
    if (text == "pdf") {
        return Format::Pdf;
    }
    if (text == "png") {
        return Format::Png;
    }
    throw UsageError("unknown format " + quoted_text(text) +
                     " (text, csv, json, html, pdf or png)");
}

// Matches exact lowercase names, as parse_format does.
documents::SheetKind parse_sheet(std::string_view text) {
    if (text == "customer") {
        return documents::SheetKind::Customer;
    }
    if (text == "costing") {
        return documents::SheetKind::Costing;
    }
    throw UsageError("unknown sheet " + quoted_text(text) + " (customer or costing)");
}

// Options without a value, each setting its member.
struct Flag {
    std::string_view name;
    // A pointer to the bool in Options that the flag sets. parse_options applies it to its own
    // Options object.
    bool Options::*member;
};
// Searched by name in parse_options. once() is given the member itself, so a second --quiet finds
// it already true and throws.
constexpr Flag flags[] = {
    {"bom", &Options::bom},
    {"classic", &Options::classic},
    {"quiet", &Options::quiet},
};

// The buyer's texts, each given once.
struct BuyerOption {
    std::string_view name;
    // A pointer to the buyer text that the option fills.
    std::string engine::quote::BuyerEntries::*member;
};
// The position of each entry is also its index in parse_options' buyer_seen array.
constexpr BuyerOption buyer_options[] = {
    {"customer", &engine::quote::BuyerEntries::customer},
    {"project", &engine::quote::BuyerEntries::project},
    {"contact", &engine::quote::BuyerEntries::contact},
    {"phone", &engine::quote::BuyerEntries::phone},
    {"tax-rate", &engine::quote::BuyerEntries::tax_rate},
};

// Returns the same view unchanged, so the caller stores exactly the bytes given; otherwise it
// throws, naming the option.
std::string_view utf8_value(std::string_view option, std::string_view text) {
    if (!text::is_valid_utf8(text)) {
        throw UsageError("the value of --" + std::string(option) + " is not valid UTF-8");
    }
    return text;
}

// NAME=AMOUNT, split at the last '=' (an amount never holds one); the amount a plain number.
engine::quote::ItemLine parse_extra(std::string_view text) {
    // Splits at the last '=', so "a=b=3000" gives the name "a=b" and the amount "3000". Text with
    // no '=' at all is refused.
    const std::size_t equals = text.rfind('=');
    if (equals == text.npos) {
        throw UsageError("--extra " + quoted_text(text) +
                         " is not NAME=AMOUNT, e.g. 安装调试费=3000");
    }
    engine::quote::ItemLine line = engine::quote::lump_sum(std::string(text.substr(0, equals)),
                                                           std::string(text.substr(equals + 1)));
    // lump_sum leaves the amount text in unit_price, and it is checked here so that a bad amount
    // is refused while parsing.
    if (!engine::quote::plain_amount_to_fen(line.unit_price)) {
        throw UsageError("--extra " + quoted_text(text) +
                         ": the amount is not a plain number of yuan, e.g. 3000 or -500");
    }
    return line;
}

// The first call sets `seen`; any later call with the same flag throws.
void once(bool& seen, std::string_view option) {
    if (seen) {
        throw UsageError("option --" + std::string(option) + " given twice");
    }
    seen = true;
}

// The project file holds the model, the inputs and the buyer; only the output is chosen.
void check_quote_file_options(const Options& options, bool quote_given, bool buyer_given,
                              bool sheet_given) {
    // quote_given also covers a stray operand, since a project file takes no input file.
    if (quote_given) {
        throw UsageError("--quote-file takes the screens and their fields from its file");
    }
    if (buyer_given) {
        throw UsageError("--quote-file takes the buyer and the lines from its file");
    }
    if (options.products_file) {
        throw UsageError("--quote-file takes its products from its file");
    }
    // The file's lines never go to CSV, so --bom and --classic, which only shape CSV, are refused
    // as well.
    if (options.format == Format::Csv || options.bom || options.classic) {
        throw UsageError("--quote-file writes text, json, html, pdf or png");
    }
    if (options.profile_file && !is_sheet(options.format)) {
        throw UsageError("--profile goes with --format html, pdf or png");
    }
    if (sheet_given && !is_sheet(options.format)) {
        throw UsageError("--sheet goes with --format html, pdf or png");
    }
}

// A sheet printed by a browser goes to a file named by --output; the browser may be named.
void check_printed_options(const Options& options, bool output_given, bool browser_given) {
    const bool printed = options.format == Format::Pdf || options.format == Format::Png;
    if (printed && !output_given) {
        throw UsageError("--format pdf and png write a file: give --output FILE");
    }
    if (output_given && !printed) {
        throw UsageError("--output goes with --format pdf or png");
    }
    if (browser_given && !printed) {
        throw UsageError("--browser goes with --format pdf or png");
    }
    // Reached with --output= and nothing after the '=', which sets output_seen but leaves the name
    // empty.
    if (printed && options.output_file.empty()) {
        throw UsageError("--output needs a file name");
    }
}

// The log's rows are listed, searched and written as text, csv or json, and that is all.
void check_history_options(const Options& options, bool other_given) {
    // --format, --log and --quiet are the only options that pass these checks. --quote-file is
    // caught through the mode it set.
    if (other_given || options.mode == Mode::QuoteFile || options.products_file ||
        options.profile_file || options.bom || options.classic) {
        throw UsageError("--history takes only a search TEXT, --format and --log");
    }
    if (options.format != Format::Text && options.format != Format::Csv &&
        options.format != Format::Json) {
        throw UsageError("--history writes text, csv or json");
    }
}

}  // namespace

Options parse_options(std::span<const std::string_view> args) {
    Options options;
    bool preset_seen = false;
    bool format_seen = false;
    bool sheet_seen = false;
    bool batch_seen = false;
    bool output_seen = false;
    bool browser_seen = false;
    bool history_seen = false;
    // Indexed by the position that input_by_ascii_name returns.
    std::array<bool, input_names.size()> input_seen{};
    std::array<bool, std::size(buyer_options)> buyer_seen{};
    // The one positional argument; a second one throws.
    std::optional<std::string_view> operand;
    bool options_ended = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is an operand (standard input, for --batch), and after "--" every argument is
        // an operand, even one that starts with '-'.
        if (options_ended || arg == "-" || !arg.starts_with('-')) {
            if (operand) {
                throw UsageError("unexpected argument " + quoted_text(arg));
            }
            operand = arg;
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        // Returns at once, so later arguments are never checked. Arguments before it have already
        // been read and can still throw.
        if (arg == "--help" || arg == "-h") {
            options.mode = Mode::Help;
            return options;
        }
        if (arg == "--version") {
            options.mode = Mode::Version;
            return options;
        }
        // Single-dash options other than -h, and a lone "-", are unknown.
        if (!arg.starts_with("--")) {
            throw UsageError("unknown option " + quoted_text(arg));
        }
        const std::size_t equals = arg.find('=');
        // For "--format=csv", equals is 8 and the name is substr(2, 6), "format", with "csv"
        // attached. "--format=" attaches an empty value.
        const std::string_view name = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
        std::optional<std::string_view> attached;
        if (equals != arg.npos) {
            attached = arg.substr(equals + 1);
        }
        // The next argument is the value whatever it looks like, so "--width -5.2" works.
        auto value = [&]() -> std::string_view {
            if (attached) {
                return *attached;
            }
            if (i + 1 == args.size()) {
                throw UsageError("option --" + std::string(name) + " needs a value");
            }
            return args[++i];
        };

        // These take an optional attached value that stands for the operand, so "--batch=rows.csv"
        // is read as "--batch rows.csv". Without one, a later positional argument becomes the
        // operand at the top of the loop.
        if (name == "batch" || name == "history") {
            once(name == "batch" ? batch_seen : history_seen, name);
            if (attached) {
                if (operand) {
                    throw UsageError("unexpected argument " + quoted_text(*operand));
                }
                operand = attached;
            }
        } else if (const auto flag = std::ranges::find(flags, name, &Flag::name);
                   flag != std::end(flags)) {
            if (attached) {
                throw UsageError("option --" + std::string(name) + " takes no value");
            }
            once(options.*flag->member, name);
        } else if (name == "preset") {
            once(preset_seen, name);
            // The name is kept even when no preset matches and preset is nullptr, because a
            // --products file may hold it. That case is checked after the loop.
            options.model_name = std::string(value());
            options.preset = engine::find_preset(options.model_name);
        } else if (name == "format") {
            once(format_seen, name);
            options.format = parse_format(value());
        } else if (name == "sheet") {
            once(sheet_seen, name);
            options.sheet = parse_sheet(value());
        } else if (const auto buyer = std::ranges::find(buyer_options, name, &BuyerOption::name);
                   buyer != std::end(buyer_options)) {
            // The offset from the table's start gives this option's slot in buyer_seen.
            once(buyer_seen[static_cast<std::size_t>(buyer - std::begin(buyer_options))], name);
            options.buyer.*buyer->member = utf8_value(name, value());
        } else if (name == "extra") {
            // The count is tested before the push, so max_item_lines lines are accepted and the
            // next one throws.
            if (options.buyer.lines.size() == engine::quote::max_item_lines) {
                throw UsageError("at most " + std::to_string(engine::quote::max_item_lines) +
                                 " --extra lines: the sheet has room for twelve");
            }
            options.buyer.lines.push_back(parse_extra(utf8_value(name, value())));
        } else if (name == "products") {
            // For these options the optional (or, for --quote-file, the mode) already set serves
            // as the seen-flag.
            if (options.products_file) {
                throw UsageError("option --products given twice");
            }
            options.products_file = std::string(value());
        } else if (name == "quote-file") {
            if (options.mode == Mode::QuoteFile) {
                throw UsageError("option --quote-file given twice");
            }
            options.mode = Mode::QuoteFile;
            options.quote_file = std::string(value());
        } else if (name == "profile") {
            if (options.profile_file) {
                throw UsageError("option --profile given twice");
            }
            options.profile_file = std::string(value());
        } else if (name == "log") {
            if (options.log_file) {
                throw UsageError("option --log given twice");
            }
            options.log_file = std::string(value());
        } else if (name == "output") {
            once(output_seen, name);
            options.output_file = std::string(value());
        } else if (name == "browser") {
            once(browser_seen, name);
            options.browser = std::string(value());
        } else if (const auto input = input_by_ascii_name(name)) {
            once(input_seen[*input], name);
            options.inputs[*input] = utf8_value(name, value());
        } else {
            throw UsageError("unknown option " + quoted_text(arg));
        }
    }

    // History is handled first and returns here, so none of the quote rules below apply to it. No
    // operand gives an empty query, which selects every row.
    if (history_seen) {
        check_history_options(
            options, preset_seen || sheet_seen || batch_seen || output_seen || browser_seen ||
                         !options.buyer.lines.empty() ||
                         std::ranges::find(input_seen, true) != input_seen.end() ||
                         std::ranges::find(buyer_seen, true) != buyer_seen.end());
        options.mode = Mode::History;
        options.history_query = utf8_value("history", operand.value_or(""));
        return options;
    }
    // --log is only allowed with --history.
    if (options.log_file) {
        throw UsageError("--log goes with --history");
    }
    // Applies to quote files and to ordinary quotes alike, since both may print a sheet.
    check_printed_options(options, output_seen, browser_seen);
    if (options.mode == Mode::QuoteFile) {
        // A preset, a batch, an operand or any input field counts as giving the quote, which the
        // file supplies itself.
        check_quote_file_options(
            options,
            preset_seen || batch_seen || operand ||
                std::ranges::find(input_seen, true) != input_seen.end(),
            !options.buyer.lines.empty() || std::ranges::find(buyer_seen, true) != buyer_seen.end(),
            sheet_seen);
        return options;
    }
    const bool buyer_given =
        !options.buyer.lines.empty() || std::ranges::find(buyer_seen, true) != buyer_seen.end();
    // An empty or blank rate is allowed (no tax line is set). Any other rate must read as a valid
    // percentage.
    if (!engine::quote::is_blank(options.buyer.tax_rate) &&
        !engine::quote::read_tax_rate(options.buyer.tax_rate)) {
        throw UsageError("--tax-rate " + quoted_text(options.buyer.tax_rate) +
                         " is not a percentage from 0 to 100 with at most four decimals, e.g. 13 "
                         "or 1.5");
    }
    // Batch rows have no sheet or buyer, so buyer entries are refused with --batch whatever the
    // format.
    if (buyer_given &&
        (batch_seen || (!is_sheet(options.format) && options.format != Format::Json))) {
        throw UsageError("the buyer and extra lines go with --format html, pdf, png or json");
    }
    if (options.profile_file && (batch_seen || !is_sheet(options.format))) {
        throw UsageError("--profile goes with --format html, pdf or png");
    }
    if (sheet_seen && !is_sheet(options.format)) {
        throw UsageError("--sheet goes with --format html, pdf or png");
    }
    // A batch without --format writes CSV. So "--batch --bom" passes, while "--batch --format json
    // --bom" throws.
    const bool csv_out =
        batch_seen ? !format_seen || options.format == Format::Csv : options.format == Format::Csv;
    if (options.bom && !csv_out) {
        throw UsageError("--bom goes with CSV output (--batch, or --format csv)");
    }
    if (options.classic && !(batch_seen && csv_out)) {
        throw UsageError("--classic goes with --batch and CSV output");
    }
    // Products only extend the preset lookup of a single quote or of batch rows.
    if (options.products_file && !batch_seen && !preset_seen) {
        throw UsageError("--products goes with --preset or --batch");
    }
    // Without products the name must be a preset's; with them, it is looked up once they are read.
    if (preset_seen && options.preset == nullptr && !options.products_file) {
        throw UsageError(unknown_preset_message(options.model_name));
    }
    // Input fields are refused here; the preset was already refused with --batch, since the buyer
    // check above counts the batch.
    if (batch_seen) {
        if (preset_seen || std::ranges::find(input_seen, true) != input_seen.end()) {
            throw UsageError("--batch takes the preset and the fields from its file");
        }
        if (!format_seen) {
            // Mirrors csv_out above: an unformatted batch becomes CSV.
            options.format = Format::Csv;
        } else if (options.format != Format::Csv && options.format != Format::Json) {
            throw UsageError("--batch writes csv or json (JSON Lines)");
        }
        options.mode = Mode::Batch;
        // With no operand, the batch is read from standard input.
        options.batch_file = operand.value_or("-");
        return options;
    }
    // An operand outside batch and quote-file mode has no use.
    if (operand) {
        throw UsageError("unexpected argument " + quoted_text(*operand));
    }
    if (is_sheet(options.format) && !preset_seen) {
        throw UsageError("--format html, pdf and png write the sheet of one quote: give --preset");
    }
    // A preset gives one quote. Without one, the result is the comparison, which by now is text,
    // csv or json, because the sheet formats were refused above.
    options.mode = preset_seen ? Mode::Quote : Mode::Compare;
    return options;
}

}  // namespace pixtallo::app::quote::cli
