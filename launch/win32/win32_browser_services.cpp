#include "launch/win32/win32_browser_services.hpp"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "launch/file_url.hpp"
#include "launch/win32/win32_process_services.hpp"
#include "text/wide.hpp"

// Every path is UTF-16 at the system's edge; std::filesystem is kept out of the Windows programs,
// which it more than doubles in size.
namespace pixtallo::launch::win32 {
namespace {

struct Browser {
    const wchar_t* program;
    const wchar_t* folder;  // under each install root
};

// Edge first: every Windows 10 and 11 has it.
constexpr Browser browsers[] = {
    {L"msedge.exe", L"Microsoft\\Edge\\Application"},
    {L"chrome.exe", L"Google\\Chrome\\Application"},
};

// The environment variables naming the folders browsers are installed under, per machine (both
// of a 64-bit Windows) or per user.
constexpr const wchar_t* install_roots[] = {L"ProgramFiles(x86)", L"ProgramFiles", L"LOCALAPPDATA"};

std::wstring environment_variable(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

std::wstring expanded(const std::wstring& text) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = ExpandEnvironmentStringsW(text.c_str(), value, MAX_PATH);
    // The length counts the terminating NUL.
    return length > 0 && length <= MAX_PATH ? std::wstring(value, length - 1) : std::wstring();
}

// The path App Paths registers for the program under `root`, without the quotes an installer
// may put around it, its environment variables expanded; empty when none is registered. The key
// is shared by 64-bit and 32-bit programs, so a 32-bit installer's entry shows here too.
std::wstring registered_path(HKEY root, const wchar_t* program) {
    const std::wstring key =
        std::wstring(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + program;
    wchar_t value[MAX_PATH] = {};
    DWORD size = sizeof value;
    // REG_SZ alone also lets a REG_EXPAND_SZ value through, expanded.
    if (RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    std::wstring path = value;
    std::erase(path, L'"');
    return expanded(path);
}

bool is_file(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Paths differing only in letter case are one file on Windows.
bool same_path(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// A started browser's process and the job holding it with everything it starts.
struct Watched {
    HANDLE process;
    HANDLE job;
};

Watched* watched(const WatchedProgram& program) {
    return reinterpret_cast<Watched*>(program.id);
}

// Ends every process left in the job and waits, a little, until they are gone, so that the files
// they held open can be removed; then lets go of the handles.
void end_and_release(Watched* held) {
    TerminateJobObject(held->job, 1);
    WaitForSingleObject(held->process, 5000);
    for (int looks = 0; looks < 100; ++looks) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        if (!QueryInformationJobObject(held->job, JobObjectBasicAccountingInformation, &accounting,
                                       sizeof accounting, nullptr) ||
            accounting.ActiveProcesses == 0) {
            break;
        }
        Sleep(20);
    }
    CloseHandle(held->process);
    CloseHandle(held->job);
    delete held;
}

// A job whose processes all end when its last handle is closed, so that a browser never outlives
// this program.
HANDLE job_killed_on_close() {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr) {
        return nullptr;
    }
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

// Removes what is in the folder, then the folder; read-only files too. A linked folder is removed
// as a link, never followed.
void remove_tree(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + L"\\" + name;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                remove_tree(path);
                continue;
            }
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveDirectoryW(path.c_str());
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(folder.c_str());
}

// Writes all the bytes to a new file, flushed to the disk: ERROR_SUCCESS, or the error.
DWORD write_whole(const std::wstring& path, std::string_view bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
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
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file)) {
        error = GetLastError();
    }
    if (!CloseHandle(file) && error == ERROR_SUCCESS) {
        error = GetLastError();
    }
    return error;
}

}  // namespace

// Each program in the registry of the machine, then of the user, then in the usual folders; a
// path found twice counts once.
std::vector<std::string> Win32BrowserServices::installed_browsers() {
    std::vector<std::wstring> found;
    const auto add = [&](const std::wstring& path) {
        if (!path.empty() && is_file(path) &&
            std::none_of(found.begin(), found.end(),
                         [&](const std::wstring& known) { return same_path(known, path); })) {
            found.push_back(path);
        }
    };
    for (const Browser& browser : browsers) {
        for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
            add(registered_path(root, browser.program));
        }
        for (const wchar_t* variable : install_roots) {
            if (const std::wstring root = environment_variable(variable); !root.empty()) {
                add(root + L"\\" + browser.folder + L"\\" + browser.program);
            }
        }
    }
    std::vector<std::string> paths;
    for (const std::wstring& path : found) {
        paths.push_back(text::from_wide(path));
    }
    return paths;
}

std::string Win32BrowserServices::browsers_looked_for() const {
    std::wstring roots;
    for (const wchar_t* variable : install_roots) {
        if (const std::wstring root = environment_variable(variable); !root.empty()) {
            roots += (roots.empty() ? L"" : L"、") + root;
        }
    }
    std::wstring words = L"Edge 的 msedge.exe 和 Chrome 的 chrome.exe：注册表的 App Paths";
    if (!roots.empty()) {
        words +=
            L"，以及 " + roots + L" 下的 Microsoft\\Edge\\Application、Google\\Chrome\\Application";
    }
    return text::from_wide(words);
}

// Started suspended, so that it is in the job before it can start anything of its own.
std::variant<WatchedProgram, std::string> Win32BrowserServices::start_watched(
    const std::string& program, const std::vector<std::string>& arguments) {
    const std::wstring application = text::to_wide(program);
    std::wstring command_line = quoted_argument(application);
    for (const std::string& argument : arguments) {
        command_line += L" " + quoted_argument(text::to_wide(argument));
    }
    HANDLE job = job_killed_on_close();
    if (job == nullptr) {
        return system_message(GetLastError());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process)) {
        const DWORD error = GetLastError();
        CloseHandle(job);
        return system_message(error);
    }
    if (!AssignProcessToJobObject(job, process.hProcess)) {
        const DWORD error = GetLastError();
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        CloseHandle(job);
        return system_message(error);
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    return WatchedProgram{reinterpret_cast<std::uintptr_t>(new Watched{process.hProcess, job})};
}

std::optional<int> Win32BrowserServices::exit_code(const WatchedProgram& program) {
    Watched* held = watched(program);
    if (WaitForSingleObject(held->process, 0) == WAIT_TIMEOUT) {
        return std::nullopt;
    }
    DWORD code = 0;
    if (!GetExitCodeProcess(held->process, &code)) {
        code = static_cast<DWORD>(-1);
    }
    // Helpers the browser left behind go with it.
    end_and_release(held);
    return static_cast<int>(code);
}

void Win32BrowserServices::stop(const WatchedProgram& program) {
    end_and_release(watched(program));
}

// pixtallo-print-<process>-<n> in the temporary folder, the first such name nothing has.
std::string Win32BrowserServices::make_temporary_folder() {
    wchar_t temporary[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    if (length == 0 || length > MAX_PATH) {
        return {};
    }
    const std::wstring base = std::wstring(temporary, length) + L"pixtallo-print-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-";
    for (unsigned n = 1; n <= 1000; ++n) {
        const std::wstring folder = base + std::to_wstring(n);
        if (CreateDirectoryW(folder.c_str(), nullptr)) {
            return text::from_wide(folder);
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            return {};
        }
    }
    return {};
}

void Win32BrowserServices::remove_folder(const std::string& path) {
    remove_tree(text::to_wide(path));
}

std::optional<std::string> Win32BrowserServices::read_file(const std::string& path) {
    HANDLE file = CreateFileW(text::to_wide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = std::string();
    char chunk[65536];
    for (DWORD got = 0;;) {
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
            bytes.reset();
            break;
        }
        if (got == 0) {
            break;
        }
        bytes->append(chunk, got);
    }
    CloseHandle(file);
    return bytes;
}

// Written beside the file, then moved over it in one step: a reader sees the old file or the
// whole new one, never half of it.
std::string Win32BrowserServices::replace_file(const std::string& path, std::string_view bytes) {
    const std::wstring target = text::to_wide(path);
    const std::wstring written = target + L".pixtallo-new";
    DWORD error = write_whole(written, bytes);
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(written.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        DeleteFileW(written.c_str());
        return system_message(error);
    }
    return {};
}

std::string Win32BrowserServices::file_url(const std::string& path) const {
    return file_url_of_path(path);
}

bool Win32BrowserServices::browser_needs_no_sandbox() const {
    return false;
}

// explorer.exe /select,"path" opens the folder with the file selected. Explorer reads its own
// command line, so the path is quoted but otherwise given as it is.
bool Win32BrowserServices::show_in_folder(const std::string& path) {
    wchar_t windows[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return false;
    }
    const std::wstring explorer = std::wstring(windows, length) + L"\\explorer.exe";
    std::wstring command_line =
        quoted_argument(explorer) + L" /select," + quoted_argument(text::to_wide(path));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(explorer.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace pixtallo::launch::win32
