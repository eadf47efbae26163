// The temporary folder and the files of XdgBrowserServices.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "launch/xdg/xdg_browser_services.hpp"

namespace pixtallo::launch::xdg {
namespace {

// Writes all of `bytes` to `fd`: 0, or the system's error.
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR) {
                return errno;
            }
        } else {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    return 0;
}

}  // namespace

std::string XdgBrowserServices::make_temporary_folder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        (base != nullptr && base[0] == '/' ? std::string(base) : "/tmp") + "/pixtallo-print-XXXXXX";
    return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

void XdgBrowserServices::remove_folder(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::optional<std::string> XdgBrowserServices::read_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) != 0) {
        if (got > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

// The bytes go to a new file beside the target, which then takes the target's name in one
// rename: a reader sees the old file or the new one, never half of it.
std::string XdgBrowserServices::replace_file(const std::string& path, std::string_view bytes) {
    const std::string written = path + ".pixtallo-" + std::to_string(::getpid()) + ".part";
    const int fd = ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return std::strerror(errno);
    }
    int error = write_all(fd, bytes);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(written.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(written.c_str());
        return std::strerror(error);
    }
    return {};
}

}  // namespace pixtallo::launch::xdg
