#include "run_program_win32.hpp"

#include <windows.h>

#include <stdexcept>
#include <thread>

#include "launch/win32/win32_process_services.hpp"
#include "text/wide.hpp"

namespace pixtallo::test {
namespace {

class Handle {
  public:
    Handle() = default;
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE* out() noexcept { return &handle_; }
    HANDLE get() const noexcept { return handle_; }
    void close() noexcept {
        if (handle_ != nullptr) {
            CloseHandle(handle_);
            handle_ = nullptr;
        }
    }

  private:
    HANDLE handle_ = nullptr;
};

// The child's end is inherited; this process's end is not, so the child sees the end of its
// input and this process the end of the output once the other side closes.
struct Pipe {
    Handle read;
    Handle write;
    explicit Pipe(bool child_reads) {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (!CreatePipe(read.out(), write.out(), &inherited, 0)) {
            throw std::runtime_error("CreatePipe failed");
        }
        SetHandleInformation(child_reads ? write.get() : read.get(), HANDLE_FLAG_INHERIT, 0);
    }
};

std::string read_all(HANDLE handle) {
    std::string bytes;
    char buffer[65536];
    DWORD n = 0;
    while (ReadFile(handle, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        bytes.append(buffer, n);
    }
    return bytes;
}

void write_all(HANDLE handle, std::string_view bytes) {
    DWORD n = 0;
    while (!bytes.empty() &&
           WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr)) {
        bytes.remove_prefix(n);
    }
}

// The command line is UTF-16 and quoted as the child's CommandLineToArgvW reads it back. The
// child gets the standard handles `startup` names.
HANDLE start(const std::string& program, const std::vector<std::string>& args, STARTUPINFOW startup,
             DWORD flags) {
    std::wstring command_line = launch::win32::quoted_argument(text::to_wide(program));
    for (const std::string& arg : args) {
        command_line += L" " + launch::win32::quoted_argument(text::to_wide(arg));
    }
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, flags, nullptr,
                        nullptr, &startup, &process)) {
        throw std::runtime_error("CreateProcessW failed for " + program);
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

int exit_code_when_done(HANDLE process) {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return static_cast<int>(code);
}

}  // namespace

ProgramResult run_program(const std::string& program, const std::vector<std::string>& args,
                          std::string_view input, Stdout stdout_mode) {
    Pipe in(true), out(false), err(false);
    STARTUPINFOW startup{};
    startup.hStdInput = in.read.get();
    startup.hStdOutput = out.write.get();
    startup.hStdError = err.write.get();
    const HANDLE process = start(program, args, startup, CREATE_NO_WINDOW);
    in.read.close();
    out.write.close();
    err.write.close();
    if (stdout_mode == Stdout::ClosedPipe) {
        out.read.close();  // nobody will ever read what the child writes
    }

    ProgramResult result;
    // Input is written and errors read on their own threads, so that no pipe fills up while
    // this thread waits on another.
    std::thread writer([&] {
        write_all(in.write.get(), input);
        in.write.close();
    });
    std::thread error_reader([&] { result.err = read_all(err.read.get()); });
    if (out.read.get() != nullptr) {
        result.out = read_all(out.read.get());
    }
    error_reader.join();
    writer.join();
    result.exit_code = exit_code_when_done(process);
    return result;
}

int run_program_on(const std::string& program, const std::vector<std::string>& args,
                   HANDLE output) {
    STARTUPINFOW startup{};
    startup.hStdOutput = output;
    startup.hStdError = output;
    return exit_code_when_done(start(program, args, startup, 0));
}

}  // namespace pixtallo::test
