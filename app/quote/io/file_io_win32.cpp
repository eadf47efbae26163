#include <windows.h>

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <stdio.h>

#include "app/quote/io/file_io.hpp"
#include "text/wide.hpp"

namespace pixtallo::app::quote::io {

// The narrow _open would read the UTF-8 name in the ANSI code page.
int open_for_reading(const std::string& path) {
    return ::_wopen(text::to_wide(path).c_str(), _O_RDONLY | _O_BINARY);
}

void close_file(int fd) {
    ::_close(fd);
}

// Windows' calls take an unsigned int count.
long long read_some(int fd, char* data, std::size_t size) {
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
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(text::from_wide(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

}  // namespace pixtallo::app::quote::io
