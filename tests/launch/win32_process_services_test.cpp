// The Windows process services, under Wine in CI, against real programs and the real registry.

#include "launch/win32/win32_process_services.hpp"

#include <windows.h>

#include <cstdio>
#include <gtest/gtest.h>
#include <shellapi.h>
#include <shlobj.h>
#include <string>
#include <vector>

#include "tests/launch/append_steps.hpp"
#include "tests/win32/scratch_files.hpp"
#include "text/wide.hpp"

namespace pixtallo::launch::win32 {
namespace {

using pixtallo::tests::win32::file_bytes;
using pixtallo::tests::win32::program_folder;
using pixtallo::tests::win32::temporary_path;

using namespace std::string_literals;

std::vector<std::wstring> arguments_of(const std::wstring& command_line) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(command_line.c_str(), &count);
    std::vector<std::wstring> result(arguments, arguments + count);
    LocalFree(arguments);
    return result;
}

// Addresses that would split or add arguments if they were appended unquoted.
const std::wstring hostile_addresses[] = {
    L"http://x/",
    L"http://x/a b",
    L"http://x/?q=\"--evil\" \"c",
    L"http://x/\\\"",
    L"http://x/path\\",
    L"http://x/path\\\\",
    L"\\\\server\\share\\",
    L"  leading and trailing  ",
    L"\t\"",
    L"",
    L"http://例子.测试/路径?查询=值",
};

TEST(WebPageCommand, CutsTheRegisteredCommandAtItsFirstPercentOne) {
    struct Case {
        std::wstring registered;
        std::wstring command;
    };
    const Case cases[] = {
        {L"\"C:\\b\\browser.exe\" -osint -url \"%1\"",
         L"\"C:\\b\\browser.exe\" -osint -url  \"http://x/\""},
        {L"C:\\b\\browser.exe %1", L"C:\\b\\browser.exe  \"http://x/\""},
        {L"C:\\b\\browser.exe", L"C:\\b\\browser.exe \"http://x/\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(web_page_command(c.registered, L"http://x/"), c.command);
    }
}

TEST(WebPageCommand, TheAddressArrivesAsExactlyOneArgument) {
    for (const std::wstring& address : hostile_addresses) {
        const auto arguments =
            arguments_of(web_page_command(L"\"C:\\b\\browser.exe\" -url \"%1\"", address));
        EXPECT_EQ(arguments, (std::vector<std::wstring>{L"C:\\b\\browser.exe", L"-url", address}))
            << text::from_wide(address);
    }
}

// A ".htm" class of the test's own under HKEY_CURRENT_USER, which HKEY_CLASSES_ROOT shows over the
// machine's; removed again afterwards.
class RegisteredWebBrowser : public testing::Test {
  protected:
    static constexpr wchar_t file_class[] = L"PixtalloTestPage";

    ~RegisteredWebBrowser() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\.htm");
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\PixtalloTestPage");
        DeleteFileW(record_.c_str());
    }

    void register_command(DWORD type, const std::wstring& command) {
        set_default(L"Software\\Classes\\.htm", REG_SZ, file_class);
        set_default(L"Software\\Classes\\PixtalloTestPage\\shell\\open\\command", type, command);
    }

    // The arguments the stub browser was started with, once it has written them.
    std::vector<std::string> recorded_arguments() {
        for (int tries = 0; tries < 100; ++tries) {
            const std::string bytes = file_bytes(record_);
            if (!bytes.empty() && bytes.back() == '\0') {
                std::vector<std::string> arguments;
                for (std::size_t start = 0; start < bytes.size();) {
                    const std::size_t end = bytes.find('\0', start);
                    arguments.push_back(bytes.substr(start, end - start));
                    start = end + 1;
                }
                return arguments;
            }
            Sleep(50);
        }
        return {};
    }

    const std::wstring stub_ = program_folder() + L"pixtallo_stub_record_arguments.exe";
    const std::wstring record_ = temporary_path(L"pxa");

  private:
    static void set_default(const wchar_t* key, DWORD type, const std::wstring& value) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key, nullptr, type, value.c_str(),
                                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
};

TEST_F(RegisteredWebBrowser, GetsTheAddressAsItsOwnArgument) {
    register_command(REG_SZ, L"\"" + stub_ + L"\" \"" + record_ + L"\" \"%1\"");
    Win32ProcessServices services;
    const std::string address = "http://x/?q=\"--evil\" \"c\\";
    ASSERT_TRUE(services.open_in_web_browser(address));
    EXPECT_EQ(recorded_arguments(), std::vector<std::string>{address});
}

// Registered commands are often REG_EXPAND_SZ naming %ProgramFiles%: read and expanded.
TEST_F(RegisteredWebBrowser, ExpandsACommandStoredWithEnvironmentVariables) {
    SetEnvironmentVariableW(L"PIXTALLO_STUB_FOLDER", program_folder().c_str());
    register_command(
        REG_EXPAND_SZ,
        L"\"%PIXTALLO_STUB_FOLDER%pixtallo_stub_record_arguments.exe\" \"" + record_ + L"\" %1");
    Win32ProcessServices services;
    ASSERT_TRUE(services.open_in_web_browser("https://example.com/a b"));
    EXPECT_EQ(recorded_arguments(), std::vector<std::string>{"https://example.com/a b"});
}

TEST(Win32ProcessServices, CalculatorIsInTheSystemDirectory) {
    char directory[MAX_PATH] = {};
    GetSystemDirectoryA(directory, MAX_PATH);
    Win32ProcessServices services;
    EXPECT_EQ(services.system_calculator(), "\"" + std::string(directory) + "\\calc.exe\"");
}

bool handle_is_open(std::uintptr_t handle) {
    DWORD flags = 0;
    return GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != FALSE;
}

// The stub takes most of a second before its window is up and it waits for input; the wait
// returns only then, and releasing closes both handles while the program runs on.
TEST(Win32ProcessServices, WaitsUntilAGuiProgramIsReadyThenReleasesItsHandles) {
    const std::wstring ready = temporary_path(L"pxr");
    Win32ProcessServices services;
    const auto started = services.start_program(text::from_wide(
        L"\"" + program_folder() + L"pixtallo_stub_slow_gui_program.exe\" \"" + ready + L"\""));
    ASSERT_TRUE(started.has_value());
    ASSERT_TRUE(handle_is_open(started->process));
    ASSERT_TRUE(handle_is_open(started->thread));
    services.wait_until_ready(*started, std::chrono::milliseconds(10000));
    EXPECT_NE(GetFileAttributesW(ready.c_str()), INVALID_FILE_ATTRIBUTES);
    DWORD status = 0;
    GetExitCodeProcess(reinterpret_cast<HANDLE>(started->process), &status);
    EXPECT_EQ(status, STILL_ACTIVE);
    services.release(*started);
    EXPECT_FALSE(handle_is_open(started->process));
    EXPECT_FALSE(handle_is_open(started->thread));
    if (HWND window = FindWindowW(L"PixtalloSlowGuiProgram", nullptr)) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    DeleteFileW(ready.c_str());
    EXPECT_FALSE(services.start_program("C:\\no\\such\\program.exe").has_value());
}

// A fresh folder of the test's own under the temporary folder, removed with what it holds.
class ScratchFolder : public testing::Test {
  protected:
    ScratchFolder() { CreateDirectoryW(root_.c_str(), nullptr); }
    ~ScratchFolder() override {
        for (const std::wstring& path : made_) {
            DeleteFileW(path.c_str());
            RemoveDirectoryW(path.c_str());
        }
        RemoveDirectoryW(root_.c_str());
    }

    // The UTF-8 path of `name` in the folder, removed afterwards (innermost first).
    std::string path(const std::wstring& name) {
        made_.insert(made_.begin(), root_ + L"\\" + name);
        return text::from_wide(made_.front());
    }

    static std::string contents(const std::string& path) { return file_bytes(text::to_wide(path)); }
    static bool is_folder(const std::string& path) {
        const DWORD attributes = GetFileAttributesW(text::to_wide(path).c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    static bool exists(const std::string& path) {
        return GetFileAttributesW(text::to_wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    Win32ProcessServices services;

  private:
    std::wstring root_ = temporary_path(L"pxf");
    std::vector<std::wstring> made_;
};

// The system's text says why; it is shown to the user, so it has no line end of its own.
void expect_a_reason(const std::string& message) {
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(message.ends_with('\n') || message.ends_with('\r')) << message;
}

TEST(Win32ProcessServices, DocumentsFolderIsTheShellsPersonalFolder) {
    wchar_t personal[MAX_PATH] = {};
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, personal), S_OK);
    Win32ProcessServices services;
    EXPECT_EQ(services.documents_folder(), text::from_wide(personal));
}

TEST_F(ScratchFolder, MakesAFolderWithAChineseNameAndAgainWithoutComplaint) {
    const std::string folder = path(L"报价单 2026");
    EXPECT_EQ(services.make_folder(folder), "");
    EXPECT_TRUE(is_folder(folder));
    EXPECT_EQ(services.make_folder(folder), "");  // already there
    EXPECT_TRUE(is_folder(folder));
}

// A file of the folder's name, or a missing parent: no folder, and the system's reason.
TEST_F(ScratchFolder, SaysWhyAFolderCannotBeMade) {
    const std::string file = path(L"报价单");
    ASSERT_EQ(services.write_new_file(file, "x").outcome, NewFileOutcome::Written);
    const std::string in_missing_parent = path(L"没有\\报价单");
    for (const std::string& folder : {file, in_missing_parent}) {
        SCOPED_TRACE(folder);
        expect_a_reason(services.make_folder(folder));
        EXPECT_FALSE(is_folder(folder));
    }
}

TEST_F(ScratchFolder, WritesANewFileByteForByte) {
    struct Case {
        std::wstring name;
        std::string bytes;
    };
    const Case cases[] = {
        {L"报价单-20261212-1553.html", "<p>总价 ¥31,449.60</p>\r\n\0tail"s},
        {L"empty.html", ""},
        {L"big.html", std::string(3 << 20, '\x7f')},  // more than one write's chunk
    };
    for (const Case& c : cases) {
        const std::string file = path(c.name);
        const NewFileResult result = services.write_new_file(file, c.bytes);
        EXPECT_EQ(result.outcome, NewFileOutcome::Written) << result.error;
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(contents(file), c.bytes) << file;
    }
}

TEST_F(ScratchFolder, NeverReplacesAFileThatIsThere) {
    const std::string file = path(L"报价单.html");
    ASSERT_EQ(services.write_new_file(file, "first").outcome, NewFileOutcome::Written);
    const NewFileResult again = services.write_new_file(file, "second");
    EXPECT_EQ(again.outcome, NewFileOutcome::Exists);
    EXPECT_EQ(again.error, "");
    EXPECT_EQ(contents(file), "first");
}

// A folder that is not there, a file standing where the folder should be, a name Windows
// refuses: Failed with the system's reason, and nothing is left behind.
TEST_F(ScratchFolder, AFileThatCannotBeWrittenFailsWithTheSystemsReason) {
    const std::string blocker = path(L"文件");
    ASSERT_EQ(services.write_new_file(blocker, "x").outcome, NewFileOutcome::Written);
    for (const std::string& file :
         {path(L"没有\\报价单.html"), path(L"文件\\报价单.html"), path(L"报价单<1>.html")}) {
        SCOPED_TRACE(file);
        const NewFileResult result = services.write_new_file(file, "bytes");
        EXPECT_EQ(result.outcome, NewFileOutcome::Failed);
        expect_a_reason(result.error);
        EXPECT_FALSE(exists(file));
    }
}

// Each append reads what the file holds and adds exactly what it is given, at the end.
TEST_F(ScratchFolder, AppendsAtTheEndAndSaysWhatTheFileHeld) {
    const std::string log = path(L"报价记录.csv");
    test::expect_appends_at_the_end(services, log,
                                    [&](const std::string& file) { return contents(file); });
}

TEST_F(ScratchFolder, AppendsToOneFileTakeTurns) {
    test::expect_appends_to_take_turns(services, path(L"报价记录.csv"),
                                       [&](const std::string& file) { return contents(file); });
}

// Excel opens a workbook for reading and lets others only read it: the append is refused as
// locked, and the file stays as it was.
TEST_F(ScratchFolder, AFileHeldOpenAsExcelHoldsItIsLocked) {
    const std::string log = path(L"报价记录.csv");
    ASSERT_EQ(services.write_new_file(log, "x,y\r\n").outcome, NewFileOutcome::Written);
    HANDLE excel = CreateFileW(text::to_wide(log).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(excel, INVALID_HANDLE_VALUE);
    const AppendResult result =
        services.append_to_file(log, [](std::string_view) { return std::string("row\r\n"); });
    CloseHandle(excel);
    EXPECT_FALSE(result.appended);
    EXPECT_TRUE(result.locked);
    expect_a_reason(result.error);
    EXPECT_EQ(contents(log), "x,y\r\n");
}

// A folder where the file should be, a missing folder: not appended, not locked, the system's
// reason. (A read-only file is refused on Windows alone: Wine run by root writes it.)
TEST_F(ScratchFolder, AFileThatCannotBeAppendedToSaysWhy) {
    const std::string folder = path(L"报价记录.csv");
    ASSERT_EQ(services.make_folder(folder), "");
    for (const std::string& file : {folder, path(L"没有\\报价记录.csv")}) {
        SCOPED_TRACE(file);
        const AppendResult result =
            services.append_to_file(file, [](std::string_view) { return std::string("row"); });
        EXPECT_FALSE(result.appended);
        EXPECT_FALSE(result.locked);
        expect_a_reason(result.error);
    }
    EXPECT_TRUE(is_folder(folder));
}

}  // namespace
}  // namespace pixtallo::launch::win32
