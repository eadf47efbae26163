#pragma once
// A kept HTML sheet printed to a PDF or a picture by a Chromium-family browser run headless: the
// browser found, started on the sheet's file address with a fresh profile of its own, watched
// without blocking, given up on after a limit, and its output checked before it counts.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/browser_services.hpp"

namespace pixtallo::launch {

enum class SheetFormat : std::uint8_t { Pdf, Png };

// The longest a browser is given to print a sheet.
inline constexpr std::chrono::milliseconds sheet_export_limit{30000};
// A picture is an A4 page's width in CSS pixels (210 mm at 96 per inch), at twice the scale, so
// that it is sharp on a phone.
inline constexpr int picture_width_px = 794;
inline constexpr int picture_scale = 2;
// The window a picture is taken in is this tall; what the sheet leaves empty below is cut off.
inline constexpr int picture_window_height_px = 6000;

struct SheetExportRequest {
    std::string sheet;   // the HTML sheet's path
    std::string output;  // the PDF's or picture's path; a file there is replaced
    SheetFormat format = SheetFormat::Pdf;
    std::string browser;  // the browser to use; empty for the first one installed
};

// The browser's command line, after the program: headless, never the user's own profile, the
// output and the page address last.
std::vector<std::string> browser_arguments(SheetFormat format, std::string_view profile_folder,
                                           std::string_view output, std::string_view address,
                                           bool no_sandbox);

// Whether the bytes are a PDF written to its end (a header, and an end-of-file mark near the end).
bool is_whole_pdf(std::string_view bytes);
// Whether the bytes start with the PNG signature and a header chunk.
bool is_png(std::string_view bytes);

// "PDF" or "图片", as the messages name what was made.
std::string_view format_noun(SheetFormat format);

class SheetExport {
  public:
    enum class State : std::uint8_t { Working, Done, Failed };

    // Finds the browser and starts it; a failure to do so is the export's state at once.
    SheetExport(BrowserServices& services, SheetExportRequest request);
    // A browser still working is stopped, and the temporary folder removed.
    ~SheetExport();
    SheetExport(const SheetExport&) = delete;
    SheetExport& operator=(const SheetExport&) = delete;

    // Looks once whether the browser has finished, `elapsed` after the start; never waits. Once
    // Done or Failed, it stays so.
    State poll(std::chrono::milliseconds elapsed);
    State state() const { return state_; }
    // What the user must be told when it failed (in Chinese, naming the browser); empty otherwise.
    const std::string& failure() const { return failure_; }

  private:
    std::string address() const;
    void start();
    void finish(int exit_code);
    void fail(std::string message);
    void clean_up();

    BrowserServices& services_;
    SheetExportRequest request_;
    State state_ = State::Working;
    std::string failure_;
    std::string folder_;  // the temporary folder: the profile and the browser's output
    std::string printed_;
    std::optional<WatchedProgram> browser_;
};

// Prints the sheet and waits for the result, sleeping between looks; for the command line. What
// went wrong, empty when the output is written.
std::string export_sheet_and_wait(BrowserServices& services, const SheetExportRequest& request);

}  // namespace pixtallo::launch
