/*
 * Gives callers one set of file-descriptor calls on POSIX and Windows, with the branch chosen at
 * compile time by _WIN32. Each call passes the system call's result straight back. A failure
 * therefore arrives as -1, with errno as that call left it.
 */
#include "app/quote/file_io.hpp"

#include <algorithm>
#include <climits>
#include <fcntl.h>

#ifdef _WIN32
#include <windows.h>

#include <io.h>
#include <shellapi.h>  // needs windows.h first
#include <stdio.h>

#include "text/wide.hpp"
#else
#include <unistd.h>
#endif

namespace pixtallo::quote {

#ifdef _WIN32

int open_for_reading(const std::string& path) {
    return ::_open(path.c_str(), _O_RDONLY | _O_BINARY);
}

void close_file(int fd) {
    ::_close(fd);
}

// Windows' calls take an unsigned int count.
long long read_some(int fd, char* data, std::size_t size) {
    // A size above INT_MAX is cut to INT_MAX before the cast, so the count cannot wrap, but the
    // result can be shorter than `size`. The same holds for write_some below.
    return ::_read(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}

long long write_some(int fd, const char* data, std::size_t size) {
    return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}

void use_binary_standard_streams() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
}

std::vector<std::string> utf8_arguments(int, char**) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // A null result from CommandLineToArgvW yields no arguments. Starting at 1 skips the program's
    // own name.
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(text::from_wide(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

#else

int open_for_reading(const std::string& path) {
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
    // With argc 3 this copies argv[1] and argv[2]; with argc 0 both ends are argv, giving an empty
    // vector.
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

#endif

}  // namespace pixtallo::quote
