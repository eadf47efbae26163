/*
 * Reads bytes for the batch through file descriptors. FdSource wraps one that it opened from a
 * path or was handed. read_file_if_present loads a whole file through an adopted descriptor.
 * Failures become InputError carrying strerror's text.
 */
#include "app/quote/io/byte_source.hpp"

#include <cerrno>
#include <cstring>

#include "app/quote/io/file_io.hpp"

namespace pixtallo::app::quote::io {

FdSource::FdSource(const std::string& path) : fd_(open_for_reading(path)), owned_(true) {
    if (fd_ < 0) {
        throw InputError(std::strerror(errno));
    }
}

FdSource::~FdSource() {
    if (owned_) {
        close_file(fd_);
    }
}

std::size_t FdSource::read(char* data, std::size_t size) {
    for (;;) {
        // A read interrupted by a signal is retried rather than ending the input; 0 means the end.
        const long long n = read_some(fd_, data, size);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            throw InputError(std::strerror(errno));
        }
    }
}

std::optional<std::string> read_file_if_present(const std::string& path, std::size_t max_size) {
    const int fd = open_for_reading(path);
    if (fd < 0) {
        // A missing file, or a path through something that is not a directory, counts as absent;
        // any other failure, such as no permission, throws.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        throw InputError(std::strerror(errno));
    }
    FdSource file = FdSource::adopting(fd);  // closed however the reading ends
    std::string bytes;
    char buffer[4096];
    while (const std::size_t n = file.read(buffer, sizeof buffer)) {
        // Comparing against the room left avoids overflowing bytes.size() + n. With max_size 10, 8
        // bytes held and n 4, 4 > 2 throws before anything is appended.
        if (n > max_size - bytes.size()) {
            throw InputError("larger than the limit of " + std::to_string(max_size) + " bytes");
        }
        bytes.append(buffer, n);
    }
    return bytes;
}

}  // namespace pixtallo::app::quote::io
