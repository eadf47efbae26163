// The file and clock services of XdgProcessServices.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launch/local_time.hpp"
#include "launch/xdg/user_dirs.hpp"
#include "launch/xdg/xdg_process_services.hpp"

namespace pixtallo::launch::xdg {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string file_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string system_reason(int error) {
    return std::strerror(error);
}

// Reads the file's bytes from its start to its end through `fd` into `held`: 0, or the system's
// error.
int read_all(int fd, std::string& held) {
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(held.size()));
        if (got < 0 && errno != EINTR) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        if (got > 0) {
            held.append(chunk, static_cast<std::size_t>(got));
        }
    }
}

}  // namespace

std::string XdgProcessServices::documents_folder() {
    const std::string home = environment("HOME");
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') {
        config = home + "/.config";
    }
    return documents_folder_from(home, file_text(config + "/user-dirs.dirs"));
}

std::string XdgProcessServices::make_folder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) {
        return {};
    }
    const int error = errno;
    struct stat status {};
    if (error == EEXIST && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return {};
    }
    return system_reason(error);
}

NewFileResult XdgProcessServices::write_new_file(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST) {
            return {NewFileOutcome::Exists, {}};
        }
        return {NewFileOutcome::Failed, system_reason(error)};
    }
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno != EINTR) {
                error = errno;
            }
        } else {
            done += static_cast<std::size_t>(written);
        }
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(path.c_str());  // all or nothing: no half sheet is left in the history
        return {NewFileOutcome::Failed, system_reason(error)};
    }
    return {NewFileOutcome::Written, {}};
}

// O_APPEND puts every write at the file's end, whatever another process appended meanwhile. The
// lock lasts from the read to the close, so another window's append reads what this one wrote.
AppendResult XdgProcessServices::append_to_file(const std::string& path,
                                                const AppendedBytes& bytes) {
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return {false, false, system_reason(errno)};
    }
    int error = 0;
    while (::flock(fd, LOCK_EX) != 0 && error == 0) {
        if (errno != EINTR) {
            error = errno;
        }
    }
    std::string held;
    if (error == 0) {
        error = read_all(fd, held);
    }
    std::string message;
    if (error != 0) {
        message = system_reason(error);
    } else if (const std::string text = bytes(held); !text.empty()) {
        ssize_t written = -1;
        do {
            written = ::write(fd, text.data(), text.size());
        } while (written < 0 && errno == EINTR);
        if (written < 0) {
            message = system_reason(errno);
        } else if (static_cast<std::size_t>(written) != text.size()) {
            // Never written twice: a second call could land after another program's bytes.
            message = "only " + std::to_string(written) + " of " + std::to_string(text.size()) +
                      " bytes written";
        }
    }
    if (::close(fd) != 0 && message.empty()) {
        message = system_reason(errno);
    }
    return {message.empty(), false, message};
}

FileRead XdgProcessServices::read_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return {};
        }
        return {std::nullopt, system_reason(error)};
    }
    std::string bytes;
    const int error = read_all(fd, bytes);
    ::close(fd);
    if (error != 0) {
        return {std::nullopt, system_reason(error)};
    }
    return {std::move(bytes), {}};
}

bool XdgProcessServices::file_exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

char XdgProcessServices::path_separator() const {
    return '/';
}

engine::CalendarTime XdgProcessServices::local_time() {
    return local_time_now();
}

}  // namespace pixtallo::launch::xdg
