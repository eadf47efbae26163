#include "launch/sheet_export.hpp"

#include <thread>
#include <utility>
#include <variant>

#include "documents/sheets.hpp"
#include "launch/picture_trim.hpp"

namespace pixtallo::launch {

namespace {

std::string_view output_name(SheetFormat format) {
    return format == SheetFormat::Pdf ? "sheet.pdf" : "sheet.png";
}

}  // namespace

std::vector<std::string> browser_arguments(SheetFormat format, std::string_view profile_folder,
                                           std::string_view output, std::string_view address,
                                           bool no_sandbox) {
    std::vector<std::string> arguments = {
        "--headless",
        "--disable-gpu",
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-extensions",
        // The network is never needed: the sheet and its styles are one local file.
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--user-data-dir=" + std::string(profile_folder),
    };
    if (no_sandbox) {
        arguments.emplace_back("--no-sandbox");
    }
    if (format == SheetFormat::Pdf) {
        arguments.push_back("--print-to-pdf=" + std::string(output));
        arguments.emplace_back("--no-pdf-header-footer");
    } else {
        arguments.push_back("--screenshot=" + std::string(output));
        arguments.push_back("--window-size=" + std::to_string(picture_width_px) + "," +
                            std::to_string(picture_window_height_px));
        arguments.push_back("--force-device-scale-factor=" + std::to_string(picture_scale));
        arguments.emplace_back("--hide-scrollbars");
    }
    arguments.emplace_back(address);
    return arguments;
}

bool is_whole_pdf(std::string_view bytes) {
    if (!bytes.starts_with("%PDF-")) {
        return false;
    }
    // The mark may be followed by a line end or a little trailing white space.
    constexpr std::size_t tail = 32;
    const std::string_view end = bytes.substr(bytes.size() > tail ? bytes.size() - tail : 0);
    return end.find("%%EOF") != std::string_view::npos;
}

bool is_png(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    return bytes.starts_with(signature) && bytes.size() > signature.size() + 16 &&
           bytes.substr(signature.size() + 4, 4) == "IHDR";
}

std::string_view format_noun(SheetFormat format) {
    return format == SheetFormat::Pdf ? "PDF" : "图片";
}

SheetExport::SheetExport(BrowserServices& services, SheetExportRequest request)
    : services_(services), request_(std::move(request)) {
    start();
}

SheetExport::~SheetExport() { clean_up(); }

// A picture shows the sheet as it prints; a PDF is printed, which shows it so anyway.
std::string SheetExport::address() const {
    std::string address = services_.file_url(request_.sheet);
    if (request_.format == SheetFormat::Png) {
        address += documents::sheet_as_printed_fragment;
    }
    return address;
}

void SheetExport::start() {
    if (request_.browser.empty()) {
        const std::vector<std::string> browsers = services_.installed_browsers();
        if (browsers.empty()) {
            return fail("没有找到可以生成" + std::string(format_noun(request_.format)) +
                        "的浏览器（查找了 " + services_.browsers_looked_for() + "）。");
        }
        request_.browser = browsers.front();
    }
    folder_ = services_.make_temporary_folder();
    if (folder_.empty()) {
        return fail("无法建立浏览器的临时文件夹。");
    }
    const char separator = services_.path_separator();
    printed_ = folder_ + separator + std::string(output_name(request_.format));
    auto started = services_.start_watched(
        request_.browser,
        browser_arguments(request_.format, folder_ + separator + "profile", printed_,
                          address(), services_.browser_needs_no_sandbox()));
    if (const auto* why = std::get_if<std::string>(&started)) {
        return fail("无法启动浏览器 " + request_.browser + "：" + *why + "。");
    }
    browser_ = std::get<WatchedProgram>(started);
}

SheetExport::State SheetExport::poll(std::chrono::milliseconds elapsed) {
    if (state_ != State::Working) {
        return state_;
    }
    if (const auto code = services_.exit_code(*browser_)) {
        browser_.reset();
        finish(*code);
    } else if (elapsed >= sheet_export_limit) {
        fail("浏览器 " + request_.browser + " 在 " +
             std::to_string(sheet_export_limit.count() / 1000) + " 秒内没有完成，已停止。");
    }
    return state_;
}

// Exit status 0 is not enough: a browser that could not print may still end well, and one that
// is killed may leave half a file.
void SheetExport::finish(int exit_code) {
    auto bytes = services_.read_file(printed_);
    const bool whole = bytes && (request_.format == SheetFormat::Pdf ? is_whole_pdf(*bytes)
                                                                      : is_png(*bytes));
    if (!whole) {
        return fail("浏览器 " + request_.browser + " 没有生成" +
                    std::string(format_noun(request_.format)) + "（退出码 " +
                    std::to_string(exit_code) + "）。");
    }
    if (request_.format == SheetFormat::Png) {
        *bytes = trim_picture(*bytes);
    }
    if (const std::string why = services_.replace_file(request_.output, *bytes); !why.empty()) {
        return fail("无法写入 " + request_.output + "：" + why + "。");
    }
    state_ = State::Done;
    clean_up();
}

void SheetExport::fail(std::string message) {
    state_ = State::Failed;
    failure_ = std::move(message);
    clean_up();
}

void SheetExport::clean_up() {
    if (browser_) {
        services_.stop(*browser_);
        browser_.reset();
    }
    if (!folder_.empty()) {
        services_.remove_folder(folder_);
        folder_.clear();
    }
}

std::string export_sheet_and_wait(BrowserServices& services, const SheetExportRequest& request) {
    constexpr std::chrono::milliseconds pause{50};
    const auto started = std::chrono::steady_clock::now();
    SheetExport run(services, request);
    while (run.poll(std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - started)) == SheetExport::State::Working) {
        std::this_thread::sleep_for(pause);
    }
    return run.failure();
}

}  // namespace pixtallo::launch
