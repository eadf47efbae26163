#include "app/quote/cli/cli.hpp"

#include <functional>
#include <string>

#include "app/quote/batch/batch.hpp"
#include "app/quote/cli/hand_over_warnings.hpp"
#include "app/quote/cli/help_text.hpp"
#include "app/quote/cli/history.hpp"
#include "app/quote/cli/options.hpp"
#include "app/quote/cli/printed_sheet.hpp"
#include "app/quote/cli/seller_profile_file.hpp"
#include "app/quote/io/file_io.hpp"
#include "app/quote/model_catalogue.hpp"
#include "app/quote/products_file.hpp"
#include "app/quote/project_file.hpp"
#include "app/quote/reports/html_report.hpp"
#include "app/quote/reports/reports.hpp"
#include "app/quote/version.hpp"
#include "launch/local_time.hpp"
#include "text/utf8.hpp"

namespace pixtallo::app::quote::cli {
namespace {

batch::BatchOptions batch_options(const Options& options,
                                  std::span<const engine::Product> products) {
    return {options.format == Format::Json ? batch::BatchOutput::JsonLines
            : options.classic              ? batch::BatchOutput::ClassicCsv
                                           : batch::BatchOutput::Csv,
            options.bom, options.quiet, products};
}

// The products of --products into `products` (none without it); false, with every problem
// reported, when the file cannot be read or holds a bad product.
bool load_products(const Options& options, std::vector<engine::Product>& products,
                   Diagnostics& diagnostics) {
    if (!options.products_file) {
        return true;
    }
    const std::string& file = *options.products_file;
    try {
        io::FdSource source(file);
        std::optional<std::vector<engine::Product>> read = read_products(source, file, diagnostics);
        if (read) {
            products = std::move(*read);
        }
        return read.has_value();
    } catch (const io::InputError& error) {
        diagnostics.report(file, error.what());
        return false;
    }
}

ExitStatus run_batch_on(const Options& options, std::span<const engine::Product> products,
                        io::OutputBuffer& out, Diagnostics& diagnostics) {
    const std::string& file = options.batch_file;
    if (file == "-") {
        io::FdSource source(io::standard_input);
        return batch::run_batch(source, "<stdin>", out, diagnostics,
                                batch_options(options, products));
    }
    try {
        io::FdSource source(file);
        return batch::run_batch(source, file, out, diagnostics, batch_options(options, products));
    } catch (const io::InputError& error) {
        diagnostics.report(file, error.what());
        return ExitStatus::Failure;
    }
}

// The --profile file's profile, or the empty one; none, with the reason reported, when it cannot
// be read.
std::optional<engine::quote::SellerProfile> seller_profile(const Options& options,
                                                           Diagnostics& diagnostics) {
    try {
        return load_seller_profile(options.profile_file);
    } catch (const ProfileError& error) {
        diagnostics.report(error.what());
        return std::nullopt;
    }
}

// Failure, with the reason reported, when the fields give no quote.
ExitStatus append_sheet(std::string& out, const PresetQuote& quote, const Options& options,
                        Diagnostics& diagnostics) {
    const std::optional<engine::quote::SellerProfile> seller = seller_profile(options, diagnostics);
    if (!seller) {
        return ExitStatus::Failure;
    }
    const auto none =
        reports::append_html_sheet(out, quote,
                                   {options.sheet, options.buyer, *seller,
                                    reports::sheet_heading_at(launch::local_time_now())});
    if (none) {
        diagnostics.report("no quote for " + std::string(model_key(quote.model)) + ": " +
                           none->reason);
        return ExitStatus::Failure;
    }
    return ExitStatus::Ok;
}

// The sheet as HTML on standard output, or printed to --output, once `append_html` has made it.
ExitStatus write_sheet(std::string& out, const Options& options, launch::BrowserServices& browsers,
                       Diagnostics& diagnostics,
                       const std::function<ExitStatus(std::string&)>& append_html) {
    if (options.format == Format::Html) {
        return append_html(out);
    }
    std::string html;
    const ExitStatus status = append_html(html);
    return status == ExitStatus::Ok ? write_printed_sheet(html, options, browsers, diagnostics)
                                    : status;
}

// Failure, with the reason reported, when the file gives no quote or the profile cannot be read.
ExitStatus append_quote_file(std::string& out, const Options& options,
                             launch::BrowserServices& browsers, Diagnostics& diagnostics) {
    const std::optional<QuoteFile> file = read_quote_file(options.quote_file, diagnostics);
    if (!file) {
        return ExitStatus::Failure;
    }
    const documents::ProjectJob& job = file->job;
    switch (options.format) {
        case Format::Text:
            reports::append_text_project(out, job);
            return ExitStatus::Ok;
        case Format::Json:
            reports::append_json_project(out, job, file->project.buyer);
            return ExitStatus::Ok;
        case Format::Html:
        case Format::Pdf:
        case Format::Png:
        case Format::Csv:  // parse_options gives no csv for a quote file
            break;
    }
    const std::optional<engine::quote::SellerProfile> seller = seller_profile(options, diagnostics);
    if (!seller) {
        return ExitStatus::Failure;
    }
    return write_sheet(out, options, browsers, diagnostics, [&](std::string& html) {
        html += documents::sheet_html(
            options.sheet, {job.screens.front().quote, job.totals, file->project.buyer, *seller,
                            reports::sheet_heading_at(launch::local_time_now()), job.screens});
        return ExitStatus::Ok;
    });
}

ExitStatus append_quotes(std::string& out, const Options& options,
                         std::span<const engine::Product> products,
                         launch::BrowserServices& browsers, Diagnostics& diagnostics) {
    if (options.mode == Mode::Quote) {
        const ModelCatalogue models({products.begin(), products.end()});
        const engine::quote::QuotedModel* model = models.find(options.model_name);
        if (model == nullptr) {
            throw UsageError(models.unknown_message(options.model_name));
        }
        const PresetQuote quote = quote_model(*model, options.inputs);
        if (!options.quiet) {
            report_hand_over_problems(quote.fields, diagnostics);
        }
        switch (options.format) {
            case Format::Text:
                reports::append_text_quote(out, quote);
                return ExitStatus::Ok;
            case Format::Csv:
                reports::append_csv_quotes(out, {&quote, 1});
                return ExitStatus::Ok;
            case Format::Json:
                reports::append_json_quote(out, quote, options.buyer);
                return ExitStatus::Ok;
            case Format::Html:
            case Format::Pdf:
            case Format::Png:
                return write_sheet(out, options, browsers, diagnostics, [&](std::string& html) {
                    return append_sheet(html, quote, options, diagnostics);
                });
        }
    }
    const std::vector<PresetQuote> quotes = quote_all_presets(options.inputs);
    switch (options.format) {
        case Format::Text:
            reports::append_text_comparison(out, quotes);
            break;
        case Format::Csv:
            reports::append_csv_quotes(out, quotes);
            break;
        case Format::Json:
            reports::append_json_comparison(out, quotes, options.buyer);
            break;
        case Format::Html:
        case Format::Pdf:
        case Format::Png:
            break;  // parse_options gives the sheets for one preset only
    }
    return ExitStatus::Ok;
}

}  // namespace

ExitStatus run_cli(std::span<const std::string_view> args, launch::BrowserServices& browsers,
                   launch::ProcessServices& processes, Diagnostics& diagnostics) {
    try {
        const Options options = parse_options(args);
        std::vector<engine::Product> products;
        if (!load_products(options, products, diagnostics)) {
            return ExitStatus::Failure;
        }
        io::OutputBuffer out(io::standard_output);
        ExitStatus status = ExitStatus::Ok;
        switch (options.mode) {
            case Mode::Help:
                out.text() = help_text();
                break;
            case Mode::Version:
                out.text() = "pixtallo-quote " + std::string(version) + "\n";
                break;
            case Mode::Batch:
                status = run_batch_on(options, products, out, diagnostics);
                break;
            case Mode::History:
                status = append_history(out.text(), options, processes, diagnostics);
                break;
            case Mode::QuoteFile:
                status = append_quote_file(out.text(), options, browsers, diagnostics);
                break;
            case Mode::Quote:
            case Mode::Compare:
                if (options.bom) {
                    out.text() += text::utf8_byte_order_mark;
                }
                status = append_quotes(out.text(), options, products, browsers, diagnostics);
                break;
        }
        out.flush();
        return status;
    } catch (const UsageError& error) {
        diagnostics.report(error.what());
        diagnostics.report("try 'pixtallo-quote --help' for more information");
        return ExitStatus::Usage;
    } catch (const io::OutputError& error) {
        diagnostics.report(std::string("cannot write to standard output: ") + error.what());
        return ExitStatus::Failure;
    }
}

}  // namespace pixtallo::app::quote::cli
