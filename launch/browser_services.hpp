#pragma once
// What printing a sheet with the user's own Chromium-family browser needs of the system: one
// interface, implemented once per platform (xdg/, win32/) and by a fake in tests. The
// implementations only translate; which browser, which arguments and what counts as success are
// decided above them (sheet_export).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pixtallo::launch {

// A browser started and watched until it ends; its handles (Windows) are held until it has been
// seen to end or has been stopped.
struct WatchedProgram {
    std::uintptr_t id = 0;
};

class BrowserServices {
  public:
    virtual ~BrowserServices() = default;

    // The Chromium-family browsers installed, best first, as paths start_watched takes.
    virtual std::vector<std::string> installed_browsers() = 0;
    // What installed_browsers looks for and where, for the user who has none of them.
    virtual std::string browsers_looked_for() const = 0;
    // Starts `program` with `arguments`, each one argument, never through a shell. Either the
    // program started, or why not, as the system says it.
    virtual std::variant<WatchedProgram, std::string> start_watched(
        const std::string& program, const std::vector<std::string>& arguments) = 0;
    // The program's exit code once it has ended, none while it runs; never waits. Once it has
    // answered with a code the program is let go of.
    virtual std::optional<int> exit_code(const WatchedProgram& program) = 0;
    // Ends a program still running, with every process it started, and lets go of it.
    virtual void stop(const WatchedProgram& program) = 0;

    // A new empty folder of this run's own in the system's temporary folder; empty when none
    // could be made.
    virtual std::string make_temporary_folder() = 0;
    // Removes the folder with everything in it; what cannot be removed is left.
    virtual void remove_folder(const std::string& path) = 0;
    // All of a file's bytes; none when it cannot be read.
    virtual std::optional<std::string> read_file(const std::string& path) = 0;
    // Writes the file whole, replacing one of that name: all or nothing. Empty when written,
    // otherwise why not, as the system says it.
    virtual std::string replace_file(const std::string& path, std::string_view bytes) = 0;
    virtual char path_separator() const = 0;
    // The file: address of a local file, as a browser takes it on its command line.
    virtual std::string file_url(const std::string& path) const = 0;
    // Whether a Chromium-family browser started from here must be told not to use its sandbox.
    virtual bool browser_needs_no_sandbox() const = 0;
    // Shows the file in the desktop's file manager, selected where the desktop can (Windows:
    // explorer /select,), otherwise its folder. False when nothing could be started.
    virtual bool show_in_folder(const std::string& path) = 0;

  protected:
    BrowserServices() = default;
    BrowserServices(const BrowserServices&) = default;
    BrowserServices& operator=(const BrowserServices&) = default;
};

}  // namespace pixtallo::launch
