#pragma once
// The process services on Windows.

#include "launch/process_services.hpp"

namespace pixtallo::launch::win32 {

class Win32ProcessServices final : public ProcessServices {
  public:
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
    char path_separator() const override { return '\\'; }
    engine::CalendarTime local_time() override;
    void report(std::string_view message) override;
};

// `argument` in double quotes, escaped so that CommandLineToArgvW (and the C runtime) read it
// back as exactly one argument, whatever blanks, quotes and backslashes it holds.
std::wstring quoted_argument(std::wstring_view argument);

// The command line registered for opening ".htm" files cut before its "%1" (quoted or not), per
// the registry's convention, with a blank and `address` added as one quoted argument.
std::wstring web_page_command(std::wstring registered, std::wstring_view address);

// The system's own text for an error code (GetLastError's), in the user's language, without the
// line end it comes with.
std::string system_message(unsigned long error);

}  // namespace pixtallo::launch::win32
