// Finding, running and watching the browser, and showing its output, for XdgBrowserServices.
#include "launch/xdg/xdg_browser_services.hpp"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "launch/file_url.hpp"
#include "launch/xdg/detached_process.hpp"

namespace pixtallo::launch::xdg {
namespace {

// Chromium first: it is what Debian packages.
constexpr std::string_view browser_names[] = {"chromium", "google-chrome", "google-chrome-stable",
                                              "microsoft-edge"};

pid_t pid_of(const WatchedProgram& program) {
    return static_cast<pid_t>(program.id);
}

// The spawn's settings, released however the start ends.
class SpawnSettings {
  public:
    SpawnSettings() {
        posix_spawnattr_init(&attributes_);
        posix_spawn_file_actions_init(&actions_);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // A process group of its own, so that stop reaches every process the browser starts;
    // signals as a fresh program has them (the command line ignores SIGPIPE); no terminal.
    int prepare() {
        sigset_t none;
        sigset_t defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        int error = posix_spawnattr_setflags(
            &attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            if (error == 0) {
                error = posix_spawn_file_actions_addopen(
                    &actions_, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
            }
        }
        if (error == 0) {
            error = posix_spawnattr_setpgroup(&attributes_, 0);
        }
        if (error == 0) {
            error = posix_spawnattr_setsigmask(&attributes_, &none);
        }
        if (error == 0) {
            error = posix_spawnattr_setsigdefault(&attributes_, &defaults);
        }
        return error;
    }

    const posix_spawnattr_t* attributes() const { return &attributes_; }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }

  private:
    posix_spawnattr_t attributes_{};
    posix_spawn_file_actions_t actions_{};
};

}  // namespace

std::vector<std::string> XdgBrowserServices::installed_browsers() {
    std::vector<std::string> found;
    for (const std::string_view name : browser_names) {
        if (std::string path = find_program(name, search_path_); !path.empty()) {
            found.push_back(std::move(path));
        }
    }
    return found;
}

std::string XdgBrowserServices::browsers_looked_for() const {
    std::string names = "PATH 中的 ";
    for (const std::string_view name : browser_names) {
        names += name;
        names += name == browser_names[std::size(browser_names) - 1] ? "" : "、";
    }
    return names;
}

std::variant<WatchedProgram, std::string> XdgBrowserServices::start_watched(
    const std::string& program, const std::vector<std::string>& arguments) {
    const std::string path = find_program(program, search_path_);
    if (path.empty()) {
        return std::string(std::strerror(ENOENT));
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    SpawnSettings settings;
    pid_t pid = 0;
    int error = settings.prepare();
    if (error == 0) {
        error = posix_spawn(&pid, path.c_str(), settings.actions(), settings.attributes(),
                            argv.data(), environ);
    }
    if (error != 0) {
        return std::string(std::strerror(error));
    }
    return WatchedProgram{static_cast<std::uintptr_t>(pid)};
}

std::optional<int> XdgBrowserServices::exit_code(const WatchedProgram& program) {
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(pid_of(program), &status, WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) {
        return std::nullopt;
    }
    // Helpers the browser left running are ended with it. The group's id is not given to another
    // process while any member is alive, so this reaches only the browser's own.
    kill(-pid_of(program), SIGKILL);
    if (ended < 0) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void XdgBrowserServices::stop(const WatchedProgram& program) {
    kill(-pid_of(program), SIGKILL);
    while (waitpid(pid_of(program), nullptr, 0) < 0 && errno == EINTR) {
    }
}

std::string XdgBrowserServices::file_url(const std::string& path) const {
    return file_url_of_path(path);
}

// Chromium refuses to start as root with its sandbox on; only then is it told to go without.
bool XdgBrowserServices::browser_needs_no_sandbox() const {
    return geteuid() == 0;
}

// Desktops cannot be asked through xdg-open to select a file, so its folder is opened. xdg-open
// is not waited for: the file manager may take a while to come up.
bool XdgBrowserServices::show_in_folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const std::string opener = find_program("xdg-open", search_path_);
    return !opener.empty() && start_detached(opener, {folder});
}

}  // namespace pixtallo::launch::xdg
