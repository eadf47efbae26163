/*
 * A fake BrowserServices held wholly in memory, whose public fields a test sets to choose its
 * answers. Calls that start, watch, stop, write, show or make and remove folders are logged in
 * calls in order. exit_code answers "running" a set number of times, then writes printed to each
 * path that a --print-to-pdf= or --screenshot= argument names. read_file, replace_file and
 * remove_folder share the files map, so a test can see both what was printed and what was cleaned
 * up.
 */
#pragma once
// A browser and file system in memory: records every call, in order, and answers as configured.
// The browser "prints" by writing `printed` to the path its output argument names when it is
// seen to end.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "launch/browser_services.hpp"

namespace pixtallo::launch::fake {

inline constexpr char fake_png_bytes[] =
    "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x06\x34\0\0\x08\x00\x08\x02\0\0\0";
inline const std::string fake_pdf = "%PDF-1.7\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n";
// Built with an explicit length so the embedded zero bytes stay in the string; the -1 drops only
// the array's terminating null.
inline const std::string fake_png(fake_png_bytes, sizeof fake_png_bytes - 1);

class FakeBrowserServices final : public BrowserServices {
  public:
    std::vector<std::string> browsers = {"/usr/bin/chromium"};
    std::string looked_for = "chromium、google-chrome、google-chrome-stable、microsoft-edge";
    std::string start_refusal;  // why starting fails; empty when it starts
    // The count belongs to the fake, not to a program: looks_ is never reset on a new start, so a
    // later program ends at its first look once the count is used up.
    int looks_until_exit = 1;   // exit_code answers "running" this many times first; -1: never ends
    int code = 0;
    std::optional<std::string> printed = fake_pdf;  // what the browser writes; none: nothing
    std::string temporary = "/tmp/pixtallo-print-1";  // empty: no temporary folder can be made
    bool no_sandbox = false;
    bool show_ok = true;
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> unwritable;  // path -> why writing it fails
    std::set<std::string> folders;                  // temporary folders not yet removed
    std::vector<std::string> arguments;             // the last browser's arguments
    std::vector<std::string> calls;

    std::vector<std::string> installed_browsers() override { return browsers; }
    std::string browsers_looked_for() const override { return looked_for; }
    std::variant<WatchedProgram, std::string> start_watched(
        const std::string& program, const std::vector<std::string>& given) override {
        calls.push_back("start_watched " + program);
        arguments = given;
        if (!start_refusal.empty()) {
            return start_refusal;
        }
        // Set here and cleared by exit_code or stop, so running() tells a test whether the watched
        // program was let go of.
        running_ = true;
        return WatchedProgram{41};
    }
    std::optional<int> exit_code(const WatchedProgram& program) override {
        calls.push_back("exit_code " + std::to_string(program.id));
        // The short circuit means looks_ only counts when an end is set. With looks_until_exit 1,
        // the first look sees 0 < 1 and answers none; the second sees 1 < 1 and ends.
        if (looks_until_exit < 0 || looks_++ < looks_until_exit) {
            return std::nullopt;
        }
        running_ = false;
        if (printed) {
            for (const std::string& argument : arguments) {
                // The path is everything after the prefix: "--print-to-pdf=/tmp/p/a.pdf" writes
                // files["/tmp/p/a.pdf"]. Every later look that answers a code writes it again.
                for (const std::string prefix : {"--print-to-pdf=", "--screenshot="}) {
                    if (argument.starts_with(prefix)) {
                        files[argument.substr(prefix.size())] = *printed;
                    }
                }
            }
        }
        return code;
    }
    void stop(const WatchedProgram& program) override {
        calls.push_back("stop " + std::to_string(program.id));
        running_ = false;
    }
    std::string make_temporary_folder() override {
        calls.push_back("make_temporary_folder");
        // An empty name is handed back as the failure answer and is not kept in folders.
        if (!temporary.empty()) {
            folders.insert(temporary);
        }
        return temporary;
    }
    void remove_folder(const std::string& path) override {
        calls.push_back("remove_folder " + path);
        folders.erase(path);
        // The trailing "/" keeps a sibling such as "/tmp/pixtallo-print-10" from matching
        // "/tmp/pixtallo-print-1".
        std::erase_if(files, [&](const auto& file) { return file.first.starts_with(path + "/"); });
    }
    std::optional<std::string> read_file(const std::string& path) override {
        const auto found = files.find(path);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::string replace_file(const std::string& path, std::string_view bytes) override {
        calls.push_back("replace_file " + path);
        if (const auto refused = unwritable.find(path); refused != unwritable.end()) {
            return refused->second;
        }
        files[path] = std::string(bytes);
        return {};
    }
    char path_separator() const override { return '/'; }
    std::string file_url(const std::string& path) const override { return "file://" + path; }
    bool browser_needs_no_sandbox() const override { return no_sandbox; }
    bool show_in_folder(const std::string& path) override {
        calls.push_back("show_in_folder " + path);
        return show_ok;
    }

    bool running() const { return running_; }

  private:
    int looks_ = 0;
    bool running_ = false;
};

}  // namespace pixtallo::launch::fake
