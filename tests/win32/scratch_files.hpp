#pragma once
// Scratch names and whole-file reads for the Windows tests, which run under Wine.

#include <windows.h>

#include <cstdio>
#include <string>

namespace pixtallo::tests::win32 {

// A path in the temporary folder that nothing has yet.
inline std::wstring temporary_path(const wchar_t* prefix) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    wchar_t path[MAX_PATH] = {};
    GetTempFileNameW(folder, prefix, 0, path);
    DeleteFileW(path);
    return path;
}

// The folder of the running test program, where the stand-in programs are built too; with its
// closing backslash.
inline std::wstring program_folder() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// The file's bytes; empty when it cannot be read.
inline std::string file_bytes(const std::wstring& path) {
    std::string bytes;
    if (FILE* file = _wfopen(path.c_str(), L"rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            bytes.append(buffer, n);
        }
        std::fclose(file);
    }
    return bytes;
}

}  // namespace pixtallo::tests::win32
