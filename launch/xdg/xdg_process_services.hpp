#pragma once
// The process services on Linux and other POSIX desktops.

#include <chrono>
#include <initializer_list>
#include <iosfwd>
#include <string>

#include "launch/process_services.hpp"

namespace pixtallo::launch::xdg {

// The longest shell_open waits for xdg-open's verdict before taking the address as opened.
inline constexpr std::chrono::milliseconds opener_verdict_limit{2000};

class XdgProcessServices final : public ProcessServices {
  public:
    // Programs are looked up in `search_path` (PATH's format); failures go to `errors`.
    XdgProcessServices(std::string search_path, std::ostream& errors);

    bool shell_open(std::string_view address) override;
    bool open_in_web_browser(std::string_view address) override;
    bool open_web_page(std::string_view address) override;
    std::string system_calculator() override;
    std::optional<StartedProgram> start_program(const std::string& command) override;
    void wait_until_ready(const StartedProgram& program, std::chrono::milliseconds limit) override;
    void release(const StartedProgram& program) override;
    std::string documents_folder() override;
    std::string make_folder(const std::string& path) override;
    NewFileResult write_new_file(const std::string& path, std::string_view bytes) override;
    AppendResult append_to_file(const std::string& path, const AppendedBytes& bytes) override;
    FileRead read_file(const std::string& path) override;
    bool file_exists(const std::string& path) override;
    char path_separator() const override;
    engine::CalendarTime local_time() override;
    void report(std::string_view message) override;

  private:
    // Starts the first of `programs` found on the search path with `address` as its argument,
    // awaiting its verdict as start_detached does.
    bool start_first(std::initializer_list<std::string_view> programs, std::string_view address,
                     std::chrono::milliseconds verdict_limit);

    std::string search_path_;
    std::ostream& errors_;
};

// The user's PATH, or the usual directories when it is not set.
std::string user_search_path();

}  // namespace pixtallo::launch::xdg
