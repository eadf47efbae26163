#pragma once
// The system shell and process services the launchers use: one interface, implemented once per
// platform (posix/, win32/) and by fakes in tests. Implementations only translate; what to try,
// in which order, and what a failure means is decided above them.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar_time.hpp"

namespace pixtallo::launch {

// How writing a new file ended.
enum class NewFileOutcome : std::uint8_t {
    Written,
    Exists,  // a file of that name is there already; it was left as it was
    Failed,
};

struct NewFileResult {
    NewFileOutcome outcome;
    std::string error;  // why it failed, as the system says it; empty otherwise
};

// The bytes to append to a file that holds `held` (all its bytes, empty for a new file); empty
// for none.
using AppendedBytes = std::function<std::string(std::string_view held)>;

struct AppendResult {
    bool appended;
    bool locked;        // another program holds the file open or locked (Windows: a sharing or
                        // lock violation; never elsewhere)
    std::string error;  // why it failed, as the system says it; empty otherwise
};

// A file's bytes as reading it found them.
struct FileRead {
    std::optional<std::string> bytes;  // all of them; none when not there or not readable
    std::string error;  // why it could not be read, as the system says it; empty when it was
                        // read or is not there
};

// What starting a program acquired, until released: on Windows its process and thread handles;
// elsewhere nothing is held and both stay 0.
struct StartedProgram {
    std::uintptr_t process = 0;
    std::uintptr_t thread = 0;
};

class ProcessServices {
  public:
    virtual ~ProcessServices() = default;

    // Hands `address` to the desktop's own opener, as one argument. False when the opener could
    // not be started (Windows: ShellExecute's "open"; Linux: xdg-open).
    virtual bool shell_open(std::string_view address) = 0;

    // Starts the handler registered for web pages with `address` added as its own argument.
    // False when none could be started (Windows: the ".htm" command; Linux: x-www-browser, then
    // sensible-browser).
    virtual bool open_in_web_browser(std::string_view address) = 0;

    // Hands a web page's address to the shell to show it in the desktop's way (Windows:
    // ShellExecute of explorer.exe with the address; Linux: xdg-open). False when that failed.
    virtual bool open_web_page(std::string_view address) = 0;

    // The desktop's own calculator as start_program takes it (Windows: calc.exe in the system
    // directory; Linux: the first desktop calculator found); empty when there is none.
    virtual std::string system_calculator() = 0;

    // Starts a program by itself, never through a shell; none when it could not be started.
    virtual std::optional<StartedProgram> start_program(const std::string& command) = 0;

    // Waits at most `limit` for the started program to be ready for its user (Windows:
    // WaitForInputIdle). Never waits for the program's end.
    virtual void wait_until_ready(const StartedProgram& program,
                                  std::chrono::milliseconds limit) = 0;

    // Lets go of what starting the program acquired; the program runs on by itself.
    virtual void release(const StartedProgram& program) = 0;

    // The user's documents folder, UTF-8 (Linux: XDG_DOCUMENTS_DIR from the user's
    // user-dirs.dirs, or ~/Documents when none is set; Windows: the Documents known folder).
    // Empty when there is no home to find it in.
    virtual std::string documents_folder() = 0;

    // Makes the folder when it is not there (its parent must be). Empty when the folder is there
    // afterwards, otherwise why not, as the system says it.
    virtual std::string make_folder(const std::string& path) = 0;

    // Writes `bytes` to a file that does not exist yet, all or nothing: a file of that name is
    // never replaced, and a failed write leaves no file behind.
    virtual NewFileResult write_new_file(const std::string& path, std::string_view bytes) = 0;

    // Opens the file for appending, making it when it is not there, takes the file's lock, reads
    // what it holds, and writes what `bytes` gives for that at the file's end with one write call.
    // The bytes already in the file are never changed, and what another program appends in the
    // meantime is never overwritten (Linux: O_APPEND; Windows: FILE_APPEND_DATA). While one append
    // holds the lock, another one to the same file waits, so two windows never both see a new
    // log empty (Linux: flock; Windows: LockFileEx on a byte far past any real end, so that
    // readers such as Excel are never kept out).
    virtual AppendResult append_to_file(const std::string& path, const AppendedBytes& bytes) = 0;

    // Reads the whole file, letting other programs read and write it meanwhile (Windows: Excel
    // keeps a workbook it shows open, letting others only read). A file that is not there, or
    // whose folder is not, is no error.
    virtual FileRead read_file(const std::string& path) = 0;
    // Whether a file (not a folder) of that path is there.
    virtual bool file_exists(const std::string& path) = 0;

    // The path separator of the platform: '/' or '\\'.
    virtual char path_separator() const = 0;

    // The moment now on the user's local clock; the platforms' services read it with
    // local_time_now.
    virtual engine::CalendarTime local_time() = 0;

    // A failure the user is not shown: a line on standard error.
    virtual void report(std::string_view message) = 0;

  protected:
    ProcessServices() = default;
    ProcessServices(const ProcessServices&) = default;
    ProcessServices& operator=(const ProcessServices&) = default;
};

}  // namespace pixtallo::launch
