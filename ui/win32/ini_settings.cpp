/*
 * Reads and writes single keys of the settings file, rereading the whole file on every call and
 * passing its text to the INI helpers to parse and edit. A missing file reads as empty text. A
 * file that exists but cannot be read makes a write fail, so that file is never overwritten. A
 * write does nothing when the key already holds the value; otherwise it writes the edited text to
 * a sibling ".new" file and moves that over the old one.
 */
#include "ui/win32/ini_settings.hpp"

#include <windows.h>

#include <algorithm>

#include "settings/windows_ini.hpp"

namespace pixtallo::ui::win32 {
namespace {

// Both codes mean the file is simply absent, which read_file reports as empty text rather than as
// a failure.
bool not_found(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The file's bytes; empty when there is no file, none when it is there but cannot be read.
std::optional<std::string> read_file(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Any other opening error, such as a sharing or access denial, gives none, which
        // IniSettings::write takes as a reason to leave the file alone.
        return not_found(GetLastError()) ? std::optional<std::string>("") : std::nullopt;
    }
    std::optional<std::string> bytes("");
    char buffer[4096];
    for (;;) {
        DWORD read = 0;
        // A failed read throws away what was gathered so far, so a partly read file is never taken
        // for the whole.
        if (!ReadFile(file, buffer, sizeof buffer, &read, nullptr)) {
            bytes.reset();
            break;
        }
        if (read == 0) {
            break;
        }
        bytes->append(buffer, read);
    }
    CloseHandle(file);
    return bytes;
}

bool write_whole_file(const std::wstring& path, std::string_view bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool ok = true;
    while (ok && !bytes.empty()) {
        DWORD written = 0;
        // Chunks of at most 1 MiB keep the size within a DWORD; a 3 MiB text goes out in three
        // writes.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        // A write that reports success but moves no bytes ends the loop instead of spinning
        // forever.
        ok = WriteFile(file, bytes.data(), chunk, &written, nullptr) && written > 0;
        bytes.remove_prefix(written);
    }
    // The buffers are flushed before the file is moved into place, so its contents are on disk
    // when it replaces the old one.
    ok = ok && FlushFileBuffers(file);
    return CloseHandle(file) && ok;
}

}  // namespace

std::optional<std::string> IniSettings::read(std::string_view key) const {
    if (path_.empty()) {
        return std::nullopt;
    }
    const auto file = read_file(path_);
    // An unreadable file gives no value, the same as a missing key.
    return file ? settings::ini_value(*file, key) : std::nullopt;
}

bool IniSettings::write(std::string_view key, std::optional<std::string_view> value) {
    if (path_.empty()) {
        return false;
    }
    const auto old = read_file(path_);
    if (!old) {
        return false;
    }
    // Comparing the optionals makes removing an absent key, or setting a key to the value it
    // already has, a no-op that reports success.
    if (settings::ini_value(*old, key) == value) {
        return true;  // nothing changes
    }
    if (const std::size_t cut = path_.find_last_of(L"\\/"); cut != std::wstring::npos) {
        // The result is not checked: if the folder cannot be made, writing the file below fails
        // and that failure is reported.
        CreateDirectoryW(path_.substr(0, cut).c_str(), nullptr);  // one level, as %APPDATA% is
    }
    const std::wstring fresh = path_ + L".new";
    if (!write_whole_file(fresh, settings::ini_with_value(*old, key, value)) ||
        !MoveFileExW(fresh.c_str(), path_.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // On either failure the leftover ".new" file is removed, so the next write starts fresh.
        DeleteFileW(fresh.c_str());
        return false;
    }
    return true;
}

}  // namespace pixtallo::ui::win32
