#include <windows.h>

#include <string>
#include <utility>

#include "settings/os/os_settings_file.hpp"

namespace pixtallo::settings {
namespace {

// A handle closed when it goes out of scope; closing the lock file's handle also unlocks it.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) {
            ::CloseHandle(handle_);
        }
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// The file's bytes; none for no file (`missing` then true) or one that cannot be read.
std::optional<std::string> read_file(const std::wstring& path, bool& missing) {
    const Handle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    const DWORD error = file.valid() ? ERROR_SUCCESS : ::GetLastError();
    missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    if (!file.valid()) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
        if (got == 0) {
            return text;
        }
        text.append(buffer, got);
    }
    return std::nullopt;
}

// The text in a new file beside `path`, flushed to the disk, then moved over `path`.
bool replace_file(const std::wstring& path, const std::string& text) {
    const std::wstring temporary = path + L".new";
    bool written = false;
    {
        const Handle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD done = 0;
        written =
            file.valid() &&
            ::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &done, nullptr) &&
            done == text.size() && ::FlushFileBuffers(file.get());
    }
    if (written && ::MoveFileExW(temporary.c_str(), path.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    ::DeleteFileW(temporary.c_str());
    return false;
}

// Makes each missing folder on the way to `file`, outermost first. A folder that cannot be made
// shows as the change failing to open its lock file.
void make_folders_for(const std::wstring& file) {
    for (std::size_t end = file.find_first_of(L"\\/", 1); end != std::wstring::npos;
         end = file.find_first_of(L"\\/", end + 1)) {
        ::CreateDirectoryW(file.substr(0, end).c_str(), nullptr);  // fails harmlessly if there
    }
}

class Win32SettingsFile final : public SettingsFile {
  public:
    explicit Win32SettingsFile(std::wstring path) : path_(std::move(path)) {}

    std::optional<std::string> read() const override {
        bool missing = false;
        std::optional<std::string> text = read_file(path_, missing);
        return missing ? std::string() : text;
    }

    bool change(const FileChange& change) override {
        make_folders_for(path_);
        const Handle lock(::CreateFileW((path_ + L".lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
        OVERLAPPED whole{};
        if (!lock.valid() ||
            !::LockFileEx(lock.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
            return false;
        }
        bool missing = false;
        const std::optional<std::string> current = read_file(path_, missing);
        if (!current && !missing) {
            return false;  // an unreadable file is left alone rather than overwritten
        }
        const std::optional<std::string> next = change(current);
        return !next || replace_file(path_, *next);
    }

  private:
    std::wstring path_;
};

}  // namespace

std::unique_ptr<SettingsFile> settings_file_at(const SettingsPath& path) {
    return std::make_unique<Win32SettingsFile>(path);
}

}  // namespace pixtallo::settings
