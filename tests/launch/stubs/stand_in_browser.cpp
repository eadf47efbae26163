// Stands in for a Chromium-family browser run headless. It writes the arguments it was started
// with, as CommandLineToArgvW reads its command line, to the file PIXTALLO_STAND_IN_RECORD names,
// each in UTF-8 and followed by a NUL byte; makes a file in its --user-data-dir, as a browser's
// profile does; and then, by PIXTALLO_STAND_IN_MODE:
//   (none)  writes a whole PDF to --print-to-pdf= or a real PNG to --screenshot=, and exits 0;
//   empty   exits 0 having written nothing;
//   hang    starts a copy of itself that waits too, writes "<its id> <the copy's id>" to the
//           record file with ".ids" added, and waits, holding its profile file open.
// Whatever waits ends after two minutes, so a stand-in never outlives the tests for long.

#include <windows.h>

#include <cstdio>
#include <shellapi.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr DWORD longest_wait = 120000;

const char pdf[] =
    "%PDF-1.4\n"
    "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
    "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >> endobj\n"
    "trailer << /Root 1 0 R >>\n"
    "%%EOF\n";

// One white pixel.
const unsigned char png[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
    0xDA, 0x63, 0xF8, 0xFF, 0xFF, 0x3F, 0x00, 0x05, 0xFE, 0x02, 0xFE, 0x33, 0x12, 0x95,
    0x14, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

std::wstring environment_variable(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

void write_file(const std::wstring& path, const void* bytes, std::size_t size) {
    if (FILE* out = _wfopen(path.c_str(), L"wb")) {
        std::fwrite(bytes, 1, size, out);
        std::fclose(out);
    }
}

// The value of the argument that starts with `prefix`; empty when there is none.
std::wstring value_of(const std::vector<std::wstring>& arguments, std::wstring_view prefix) {
    for (const std::wstring& argument : arguments) {
        if (argument.starts_with(prefix)) {
            return argument.substr(prefix.size());
        }
    }
    return {};
}

// Another process of this program, with nothing to do but wait.
DWORD start_waiting_copy() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command_line = L"\"" + std::wstring(self) + L"\" --wait";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(self, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return 0;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** given = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::vector<std::wstring> arguments(given, given + count);
    LocalFree(given);
    if (arguments.size() == 2 && arguments[1] == L"--wait") {
        Sleep(longest_wait);
        return 0;
    }

    const std::wstring record = environment_variable(L"PIXTALLO_STAND_IN_RECORD");
    std::string recorded;
    for (const std::wstring& argument : arguments) {
        recorded += utf8(argument) + '\0';
    }
    write_file(record, recorded.data(), recorded.size());

    const std::wstring profile = value_of(arguments, L"--user-data-dir=");
    CreateDirectoryW(profile.c_str(), nullptr);
    const std::wstring profile_file = profile + L"\\Local State";
    write_file(profile_file, "{}", 2);

    const std::wstring mode = environment_variable(L"PIXTALLO_STAND_IN_MODE");
    if (mode == L"hang") {
        // Held without sharing, as a browser holds its profile: the folder cannot be removed
        // while this process lives.
        HANDLE held = CreateFileW(profile_file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        const std::string ids =
            std::to_string(GetCurrentProcessId()) + " " + std::to_string(start_waiting_copy());
        write_file(record + L".ids", ids.data(), ids.size());
        Sleep(longest_wait);
        CloseHandle(held);
        return 0;
    }
    if (mode == L"empty") {
        return 0;
    }
    if (const std::wstring output = value_of(arguments, L"--print-to-pdf="); !output.empty()) {
        write_file(output, pdf, sizeof pdf - 1);
    }
    if (const std::wstring output = value_of(arguments, L"--screenshot="); !output.empty()) {
        write_file(output, png, sizeof png);
    }
    return 0;
}
