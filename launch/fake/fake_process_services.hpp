#pragma once
// Records every call to the process services, in order, and answers as configured.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "launch/process_services.hpp"

namespace pixtallo::launch::fake {

class FakeProcessServices final : public ProcessServices {
  public:
    bool shell_ok = true;
    bool browser_ok = true;
    bool web_page_ok = true;
    std::string calculator = "/usr/bin/gnome-calculator";
    bool start_ok = true;
    std::string documents = "/home/user/Documents";
    // Folders that are there, and those that cannot be made (with the system's reason).
    std::set<std::string> folders;
    std::map<std::string, std::string> unmakeable_folders;
    // Files written, by path; a path in unwritable_files fails with its reason.
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> unwritable_files;
    // Files there that cannot be read, with the system's reason.
    std::map<std::string, std::string> unreadable_files;
    // Files another program holds (as Excel does on Windows): appending fails as locked.
    std::set<std::string> locked_files;
    engine::CalendarTime time = {2026, 12, 12, 15, 49, 38};
    std::vector<std::string> calls;

    bool shell_open(std::string_view address) override {
        calls.push_back("shell_open " + std::string(address));
        return shell_ok;
    }
    bool open_in_web_browser(std::string_view address) override {
        calls.push_back("open_in_web_browser " + std::string(address));
        return browser_ok;
    }
    bool open_web_page(std::string_view address) override {
        calls.push_back("open_web_page " + std::string(address));
        return web_page_ok;
    }
    std::string system_calculator() override {
        calls.push_back("system_calculator");
        return calculator;
    }
    std::optional<StartedProgram> start_program(const std::string& command) override {
        calls.push_back("start_program " + command);
        return start_ok ? std::optional<StartedProgram>(StartedProgram{7, 8}) : std::nullopt;
    }
    void wait_until_ready(const StartedProgram& program, std::chrono::milliseconds limit) override {
        calls.push_back("wait_until_ready " + std::to_string(program.process) + " " +
                        std::to_string(limit.count()));
    }
    void release(const StartedProgram& program) override {
        calls.push_back("release " + std::to_string(program.process) + " " +
                        std::to_string(program.thread));
    }
    std::string documents_folder() override { return documents; }
    std::string make_folder(const std::string& path) override {
        calls.push_back("make_folder " + path);
        if (const auto refused = unmakeable_folders.find(path);
            refused != unmakeable_folders.end()) {
            return refused->second;
        }
        folders.insert(path);
        return {};
    }
    NewFileResult write_new_file(const std::string& path, std::string_view bytes) override {
        calls.push_back("write_new_file " + path);
        if (const auto refused = unwritable_files.find(path); refused != unwritable_files.end()) {
            return {NewFileOutcome::Failed, refused->second};
        }
        if (!files.emplace(path, std::string(bytes)).second) {
            return {NewFileOutcome::Exists, {}};
        }
        return {NewFileOutcome::Written, {}};
    }
    AppendResult append_to_file(const std::string& path, const AppendedBytes& bytes) override {
        calls.push_back("append_to_file " + path);
        if (locked_files.contains(path)) {
            return {false, true,
                    "The process cannot access the file because it is being used by "
                    "another process."};
        }
        if (const auto refused = unwritable_files.find(path); refused != unwritable_files.end()) {
            return {false, false, refused->second};
        }
        // What the callback is given and the write are one step, as under the real services' lock.
        std::string& file = files[path];
        file += bytes(file);
        return {true, false, {}};
    }
    FileRead read_file(const std::string& path) override {
        calls.push_back("read_file " + path);
        if (const auto refused = unreadable_files.find(path); refused != unreadable_files.end()) {
            return {std::nullopt, refused->second};
        }
        if (const auto file = files.find(path); file != files.end()) {
            return {file->second, {}};
        }
        return {};
    }
    bool file_exists(const std::string& path) override { return files.contains(path); }
    char path_separator() const override { return '/'; }
    engine::CalendarTime local_time() override { return time; }
    void report(std::string_view message) override {
        calls.push_back("report " + std::string(message));
    }
};

}  // namespace pixtallo::launch::fake
