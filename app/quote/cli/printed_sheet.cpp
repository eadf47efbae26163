/*
 * Writes the sheet HTML into a fresh temporary folder, asks launch::export_sheet_and_wait to have
 * a browser print it to --output, then removes the folder.
 */
#include "app/quote/cli/printed_sheet.hpp"

#include <string>

#include "launch/sheet_export.hpp"

namespace pixtallo::app::quote::cli {

ExitStatus write_printed_sheet(std::string_view html, const Options& options,
                               launch::BrowserServices& browsers, Diagnostics& diagnostics) {
    const std::string folder = browsers.make_temporary_folder();
    // An empty path is how make_temporary_folder reports that it failed.
    if (folder.empty()) {
        diagnostics.report("cannot make a temporary folder for the sheet");
        return ExitStatus::Failure;
    }
    const std::string sheet = folder + browsers.path_separator() + "sheet.html";
    // An empty string from replace_file means the sheet was written.
    std::string failure = browsers.replace_file(sheet, html);
    if (!failure.empty()) {
        failure = "cannot write the sheet to " + sheet + ": " + failure;
    } else {
        failure = launch::export_sheet_and_wait(
            browsers,
            {sheet, options.output_file,
             options.format == Format::Pdf ? launch::SheetFormat::Pdf : launch::SheetFormat::Png,
             options.browser});
    }
    // Runs whether the write or the export failed or not, and before the failure is reported.
    browsers.remove_folder(folder);
    if (!failure.empty()) {
        diagnostics.report(failure);
        return ExitStatus::Failure;
    }
    return ExitStatus::Ok;
}

}  // namespace pixtallo::app::quote::cli
