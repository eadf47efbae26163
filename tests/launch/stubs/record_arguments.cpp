// Stands in for a web browser: writes the arguments it was started with, as CommandLineToArgvW
// reads its command line, to the file named by its first argument, each in UTF-8 and followed by
// a NUL byte.

#include <windows.h>

#include <cstdio>
#include <shellapi.h>
#include <string>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        return 2;
    }
    FILE* out = _wfopen(arguments[1], L"wb");
    if (out == nullptr) {
        return 1;
    }
    for (int i = 2; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, nullptr, 0, nullptr,
                                             nullptr);  // the NUL included
        std::string utf8(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, utf8.data(), size, nullptr, nullptr);
        std::fwrite(utf8.data(), 1, utf8.size(), out);
    }
    std::fclose(out);
    LocalFree(arguments);
    return 0;
}
