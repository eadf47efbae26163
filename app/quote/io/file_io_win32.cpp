#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <stdio.h>
#include <string_view>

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

namespace {

// Older consoles fail a call of more than 64 KB.
constexpr std::size_t console_chunk = 16 * 1024;

// `text` as UTF-16, in chunks that never split a surrogate pair.
long long write_console(HANDLE console, std::string_view text) {
    const std::wstring wide = text::to_wide(text);
    for (std::size_t done = 0; done < wide.size();) {
        std::size_t n = std::min(console_chunk, wide.size() - done);
        if (done + n < wide.size() && IS_HIGH_SURROGATE(wide[done + n - 1])) {
            --n;
        }
        DWORD written = 0;
        if (!::WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(n), &written,
                             nullptr)) {
            errno = EIO;
            return -1;
        }
        done += n;
    }
    return static_cast<long long>(text.size());
}

}  // namespace

// A console is given UTF-16, since it would read bytes in its own code page (936 on a Chinese
// Windows, 437 on an American one); files and pipes get the UTF-8 bytes as they are.
long long write_some(int fd, const char* data, std::size_t size) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        return write_console(handle, {data, size});
    }
    return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
}

void use_binary_standard_streams() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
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
