#include "launch/win32/win32_process_services.hpp"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <shellapi.h>
#include <shlobj.h>
#include <string>

#include "launch/local_time.hpp"
#include "text/wide.hpp"

namespace pixtallo::launch::win32 {
namespace {

// The default value of a key of the file classes; empty when there is none. The user's own
// classes come first, then the machine's, which is how HKEY_CLASSES_ROOT merges them on Windows;
// Wine's HKEY_CLASSES_ROOT shows the machine's alone, so both are read here by name.
// Asking for REG_SZ alone lets a REG_EXPAND_SZ value through with its environment variables
// expanded, as a registered command needs; asking for REG_EXPAND_SZ without RRF_NOEXPAND is
// refused outright.
std::wstring class_default(const std::wstring& key) {
    const std::wstring path = L"Software\\Classes\\" + key;
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        wchar_t value[2048] = {};
        DWORD size = sizeof value;
        if (RegGetValueW(root, path.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) ==
            ERROR_SUCCESS) {
            return value;
        }
    }
    return {};
}

// ShellExecute reports success with a value above 32.
bool shell_execute(const wchar_t* file, const wchar_t* parameters, const wchar_t* directory,
                   int show) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", file, parameters, directory, show));
    return result > 32;
}

// Starts a command line directly, never through cmd.exe.
std::optional<PROCESS_INFORMATION> create_process(std::wstring command_line) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return std::nullopt;
    }
    return process;
}

}  // namespace

std::wstring quoted_argument(std::wstring_view argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;  // the run just before the current character
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows them: then each is doubled, and the
        // quote itself is escaped.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(2 * backslashes, L'\\');  // before the closing quote
    quoted += L'"';
    return quoted;
}

std::wstring web_page_command(std::wstring registered, std::wstring_view address) {
    std::size_t cut = registered.find(L"\"%1\"");
    if (cut == std::wstring::npos) {
        cut = registered.find(L"%1");
    }
    if (cut != std::wstring::npos) {
        registered.resize(cut);
    }
    return registered + L" " + quoted_argument(address);
}

bool Win32ProcessServices::shell_open(std::string_view address) {
    return shell_execute(text::to_wide(address).c_str(), nullptr, nullptr, SW_SHOW);
}

// The command registered for ".htm" files: the classes' ".htm" names a class whose
// shell\open\command holds the command line.
bool Win32ProcessServices::open_in_web_browser(std::string_view address) {
    const std::wstring file_class = class_default(L".htm");
    if (file_class.empty()) {
        return false;
    }
    const std::wstring registered = class_default(file_class + L"\\shell\\open\\command");
    if (registered.empty()) {
        return false;
    }
    const auto process = create_process(web_page_command(registered, text::to_wide(address)));
    if (!process) {
        return false;
    }
    CloseHandle(process->hThread);
    CloseHandle(process->hProcess);
    return true;
}

bool Win32ProcessServices::open_web_page(std::string_view address) {
    return shell_execute(L"explorer.exe", text::to_wide(address).c_str(), L"", SW_SHOWNORMAL);
}

// calc.exe in the system directory, wherever Windows is installed.
std::string Win32ProcessServices::system_calculator() {
    wchar_t directory[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    return text::from_wide(L"\"" + std::wstring(directory, length) + L"\\calc.exe\"");
}

std::optional<StartedProgram> Win32ProcessServices::start_program(const std::string& command) {
    const auto process = create_process(text::to_wide(command));
    if (!process) {
        return std::nullopt;
    }
    return StartedProgram{reinterpret_cast<std::uintptr_t>(process->hProcess),
                          reinterpret_cast<std::uintptr_t>(process->hThread)};
}

void Win32ProcessServices::wait_until_ready(const StartedProgram& program,
                                            std::chrono::milliseconds limit) {
    WaitForInputIdle(reinterpret_cast<HANDLE>(program.process), static_cast<DWORD>(limit.count()));
}

// The thread's handle first, then the process's.
void Win32ProcessServices::release(const StartedProgram& program) {
    CloseHandle(reinterpret_cast<HANDLE>(program.thread));
    CloseHandle(reinterpret_cast<HANDLE>(program.process));
}

std::string system_message(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
        message.pop_back();
    }
    if (message.empty()) {
        return "error " + std::to_string(error);
    }
    return text::from_wide(message);
}

std::string Win32ProcessServices::documents_folder() {
    wchar_t* path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path) == S_OK) {
        folder = text::from_wide(path);
    }
    CoTaskMemFree(path);  // allocated even when the call failed
    return folder;
}

std::string Win32ProcessServices::make_folder(const std::string& path) {
    const std::wstring wide = text::to_wide(path);
    if (CreateDirectoryW(wide.c_str(), nullptr)) {
        return {};
    }
    const DWORD error = GetLastError();
    // There already: fine if it is a folder, not if a file has its name.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return {};
    }
    return system_message(error);
}

// CREATE_NEW makes the name's check and the file's creation one step, so no file is replaced.
NewFileResult Win32ProcessServices::write_new_file(const std::string& path,
                                                   std::string_view bytes) {
    const std::wstring wide = text::to_wide(path);
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return {NewFileOutcome::Exists, {}};
        }
        return {NewFileOutcome::Failed, system_message(error)};
    }
    DWORD error = ERROR_SUCCESS;
    while (error == ERROR_SUCCESS && !bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
            error = GetLastError();
        } else if (written == 0) {
            error = ERROR_WRITE_FAULT;
        }
        bytes.remove_prefix(written);
    }
    if (!CloseHandle(file) && error == ERROR_SUCCESS) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        DeleteFileW(wide.c_str());  // no half a file left behind
        return {NewFileOutcome::Failed, system_message(error)};
    }
    return {NewFileOutcome::Written, {}};
}

namespace {

// The byte the appends of every Pixtallo window lock, far past the end of any real file: a locked
// range keeps every other handle from reading or writing it, and Excel must still read the log.
OVERLAPPED lock_byte() {
    OVERLAPPED at{};
    at.OffsetHigh = 0x40000000;  // 2^62
    return at;
}

// Reads the file's bytes from its start to its end into `held`: ERROR_SUCCESS, or the error.
DWORD read_all(HANDLE file, std::string& held) {
    char chunk[65536];
    for (;;) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(held.size());
        at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(held.size()) >> 32);
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &got, &at)) {
            const DWORD error = GetLastError();
            return error == ERROR_HANDLE_EOF ? ERROR_SUCCESS : error;
        }
        if (got == 0) {
            return ERROR_SUCCESS;
        }
        held.append(chunk, got);
    }
}

// Writes all of `text` with one call at the file's end (an offset of all ones).
DWORD write_at_end(HANDLE file, const std::string& text) {
    if (text.size() > MAXDWORD) {
        return ERROR_INVALID_PARAMETER;
    }
    OVERLAPPED at_end{};
    at_end.Offset = 0xFFFFFFFF;
    at_end.OffsetHigh = 0xFFFFFFFF;
    DWORD written = 0;
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, &at_end)) {
        return GetLastError();
    }
    return written == text.size() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

}  // namespace

// FILE_APPEND_DATA without FILE_WRITE_DATA can only add at the end, so bytes another program
// appended meanwhile stay. The lock lasts from the read to the write, so another window's
// append reads what this one wrote. Excel keeps a workbook it has open from being written: a
// sharing violation when opening, a lock violation when writing.
AppendResult Win32ProcessServices::append_to_file(const std::string& path,
                                                  const AppendedBytes& bytes) {
    const auto failed = [](DWORD error) {
        return AppendResult{false,
                            error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION,
                            system_message(error)};
    };
    HANDLE file = CreateFileW(text::to_wide(path).c_str(), FILE_READ_DATA | FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return failed(GetLastError());
    }
    DWORD error = ERROR_SUCCESS;
    OVERLAPPED lock = lock_byte();
    const bool locked = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &lock) != 0;
    if (!locked) {
        error = GetLastError();
    }
    std::string held;
    if (error == ERROR_SUCCESS) {
        error = read_all(file, held);
    }
    if (error == ERROR_SUCCESS) {
        if (const std::string text = bytes(held); !text.empty()) {
            error = write_at_end(file, text);
        }
    }
    if (locked) {
        OVERLAPPED unlock = lock_byte();
        UnlockFileEx(file, 0, 1, 0, &unlock);
    }
    if (!CloseHandle(file) && error == ERROR_SUCCESS) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        return failed(error);
    }
    return {true, false, {}};
}

FileRead Win32ProcessServices::read_file(const std::string& path) {
    HANDLE file = CreateFileW(text::to_wide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {};
        }
        return {std::nullopt, system_message(error)};
    }
    std::string bytes;
    const DWORD error = read_all(file, bytes);
    CloseHandle(file);
    if (error != ERROR_SUCCESS) {
        return {std::nullopt, system_message(error)};
    }
    return {std::move(bytes), {}};
}

bool Win32ProcessServices::file_exists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(text::to_wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

engine::CalendarTime Win32ProcessServices::local_time() {
    return local_time_now();
}

void Win32ProcessServices::report(std::string_view message) {
    std::fprintf(stderr, "pixtallo: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace pixtallo::launch::win32
