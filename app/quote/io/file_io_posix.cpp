/*
 * Maps each call directly onto its POSIX counterpart, since POSIX already passes bytes through
 * unchanged.
 */
#include <fcntl.h>
#include <unistd.h>

#include "app/quote/io/file_io.hpp"

namespace pixtallo::app::quote::io {

int open_for_reading(const std::string& path) {
    // O_CLOEXEC keeps the descriptor out of any program this process starts.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

void close_file(int fd) {
    ::close(fd);
}

long long read_some(int fd, char* data, std::size_t size) {
    return ::read(fd, data, size);
}

long long write_some(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

void use_binary_standard_streams() {}

std::vector<std::string> utf8_arguments(int argc, char** argv) {
    // With argc 0 the range is empty.
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

}  // namespace pixtallo::app::quote::io
