// The Windows browser services under Wine, with a stand-in browser registered as Edge in the
// test prefix's registry, and the install folders pointed at empty folders of the test's own, so
// that only what a test puts there is found.

#include "launch/win32/win32_browser_services.hpp"

#include <windows.h>

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <shlobj.h>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "documents/sheets.hpp"
#include "launch/file_url.hpp"
#include "launch/sheet_export.hpp"
#include "tests/test_names.hpp"
#include "tests/win32/scratch_files.hpp"
#include "text/wide.hpp"

namespace pixtallo::launch::win32 {
namespace {

using pixtallo::tests::win32::file_bytes;
using pixtallo::tests::win32::program_folder;
using pixtallo::tests::win32::temporary_path;
using namespace std::chrono_literals;

// The App Paths key, under which a program's registered full path is the default value;
// register_browser appends the program name to it.
const std::wstring app_paths = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Cuts at the last backslash; a path with no backslash comes back whole, because npos is then
// passed as the length.
std::wstring parent_of(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L'\\'));
}

// The value of the argument starting with `prefix`; none when no argument does.
std::optional<std::string> value_of(const std::vector<std::string>& arguments,
                                    std::string_view prefix) {
    // The first match wins, and an argument equal to the prefix gives an empty value, which is not
    // the same as none.
    for (const std::string& argument : arguments) {
        if (argument.starts_with(prefix)) {
            return argument.substr(prefix.size());
        }
    }
    return std::nullopt;
}

// A folder of the test's own, the install roots pointed into it, and every registry key and
// environment variable a test sets put back as it was afterwards.
class BrowserTest : public testing::Test {
  protected:
    BrowserTest() {
        CreateDirectoryW(folder_.c_str(), nullptr);
        // Each install root variable points at a folder inside folder_, so lookups under the
        // Program Files folders and local app data find only what a test installs.
        for (const wchar_t* root : {L"ProgramFiles(x86)", L"ProgramFiles", L"LOCALAPPDATA"}) {
            set_environment(root, make_folders(folder_ + L"\\" + root));
        }
    }

    ~BrowserTest() override {
        // Only keys this fixture created are deleted; the values set under them go with the key.
        for (const auto& [root, view, key] : keys_) {
            RegDeleteKeyExW(root, key.c_str(), view, 0);
        }
        for (const auto& [name, value] : environment_) {
            // A variable that had no value before is removed by passing null, rather than set to
            // an empty string.
            SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr);
        }
        // The scratch folder is removed with the same folder removal that the last test in this
        // file checks.
        services_.remove_folder(text::from_wide(folder_));
    }

    void set_environment(const std::wstring& name, const std::wstring& value) {
        // Only the first value seen is saved, so a variable set twice still returns to the value
        // it had before the test.
        if (!environment_.contains(name)) {
            wchar_t old[MAX_PATH] = {};
            const DWORD length = GetEnvironmentVariableW(name.c_str(), old, MAX_PATH);
            environment_[name] =
                length > 0 ? std::optional<std::wstring>(std::wstring(old, length)) : std::nullopt;
        }
        SetEnvironmentVariableW(name.c_str(), value.c_str());
    }

    void register_browser(HKEY root, REGSAM view, const wchar_t* program, DWORD type,
                          const std::wstring& value) {
        const std::wstring path = app_paths + program;
        // The key is recorded before it is created, so the destructor deletes it even if the
        // assertion below ends the test.
        keys_.emplace_back(root, view, path);
        HKEY key = nullptr;
        // view selects the 32-bit or 64-bit registry view; 0 leaves the process's own view.
        ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | view, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        // The size in bytes counts the terminating NUL, as registry strings are stored with it.
        EXPECT_EQ(
            RegSetValueExW(key, nullptr, 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
        RegCloseKey(key);
    }

    void register_browser(HKEY root, const wchar_t* program, const std::wstring& value) {
        // A plain string in the process's own view, the usual case.
        register_browser(root, 0, program, REG_SZ, value);
    }

    static std::wstring make_folders(const std::wstring& path) {
        // Creates every missing folder along the path; folders that already exist are left as they
        // are.
        SHCreateDirectoryExW(nullptr, path.c_str(), nullptr);
        return path;
    }

    // A copy of the stand-in browser at `path`, its folders made.
    std::wstring install(const std::wstring& path) {
        make_folders(parent_of(path));
        // FALSE lets the copy overwrite any file already at the path.
        EXPECT_TRUE(CopyFileW(stand_in_.c_str(), path.c_str(), FALSE));
        return path;
    }

    std::wstring root(const wchar_t* variable) const { return folder_ + L"\\" + variable; }

    // A new path for each fixture, which the constructor creates.
    const std::wstring folder_ = temporary_path(L"pxb");
    const std::wstring stand_in_ = program_folder() + L"pixtallo_stub_stand_in_browser.exe";
    Win32BrowserServices services_;

  private:
    // Root, view and path of each key created, for the destructor to delete.
    std::vector<std::tuple<HKEY, REGSAM, std::wstring>> keys_;
    // Each variable's value before the test, or nullopt when it had none.
    std::map<std::wstring, std::optional<std::wstring>> environment_;
};

using BrowserLookup = BrowserTest;

TEST_F(BrowserLookup, EdgeFromTheRegistryBeforeChromeInItsFolder) {
    // Registered with quotes around it, so the lookup must strip them for the result to equal
    // stand_in_.
    register_browser(HKEY_CURRENT_USER, L"msedge.exe", L"\"" + stand_in_ + L"\"");
    const std::wstring chrome =
        install(root(L"LOCALAPPDATA") + L"\\Google\\Chrome\\Application\\chrome.exe");
    // The registered Edge is listed ahead of the Chrome found in its install folder.
    EXPECT_EQ(services_.installed_browsers(),
              (std::vector<std::string>{text::from_wide(stand_in_), text::from_wide(chrome)}));
}

TEST_F(BrowserLookup, EachInstallFolderInTurn) {
    const std::wstring edge =
        install(root(L"ProgramFiles(x86)") + L"\\Microsoft\\Edge\\Application\\msedge.exe");
    const std::wstring chrome =
        install(root(L"ProgramFiles") + L"\\Google\\Chrome\\Application\\chrome.exe");
    const std::wstring user_chrome =
        install(root(L"LOCALAPPDATA") + L"\\Google\\Chrome\\Application\\chrome.exe");
    // The order follows the roots: the 32-bit Program Files, then Program Files, then local app
    // data.
    EXPECT_EQ(services_.installed_browsers(),
              (std::vector<std::string>{text::from_wide(edge), text::from_wide(chrome),
                                        text::from_wide(user_chrome)}));
}

TEST_F(BrowserLookup, APathFoundTwiceCountsOnce) {
    const std::wstring edge =
        install(root(L"LOCALAPPDATA") + L"\\Microsoft\\Edge\\Application\\msedge.exe");
    register_browser(HKEY_LOCAL_MACHINE, L"msedge.exe", edge);
    // The same file is reached through its install folder, the machine key, and the user key in
    // upper case and quoted; comparing without case leaves one entry.
    std::wstring shouted = edge;
    CharUpperBuffW(shouted.data(), static_cast<DWORD>(shouted.size()));
    register_browser(HKEY_CURRENT_USER, L"msedge.exe", L"\"" + shouted + L"\"");
    EXPECT_EQ(services_.installed_browsers(), std::vector<std::string>{text::from_wide(edge)});
}

struct RegisteredCase {
    std::string name;
    HKEY root;
    REGSAM view;
    DWORD type;
    std::wstring value;  // "%BROWSERS%" stands for a folder holding msedge.exe
    bool found;
};

// Joins the browser fixture with a parameter, so each registry case gets fresh folders and keys.
class RegisteredPath : public BrowserTest, public testing::WithParamInterface<RegisteredCase> {};

TEST_P(RegisteredPath, IsUnquotedExpandedAndMustExist) {
    const RegisteredCase& c = GetParam();
    // A blank and Chinese characters in the folder name check that the path is neither split nor
    // changed.
    const std::wstring folder = folder_ + L"\\浏览器 folder";
    const std::wstring edge = install(folder + L"\\msedge.exe");
    set_environment(L"PIXTALLO_TEST_BROWSERS", folder);
    std::wstring value = c.value;
    // 10 is the length of %BROWSERS%. Expandable values get a variable reference that the lookup
    // must expand, while plain ones get the literal folder.
    value.replace(value.find(L"%BROWSERS%"), 10,
                  c.type == REG_EXPAND_SZ ? L"%PIXTALLO_TEST_BROWSERS%" : folder);
    register_browser(c.root, c.view, L"msedge.exe", c.type, value);
    std::vector<std::string> expected;
    // A missing file or a path to a folder is not listed, so those cases expect an empty result.
    if (c.found) {
        expected.push_back(text::from_wide(edge));
    }
    EXPECT_EQ(services_.installed_browsers(), expected);
}

const HKEY machine = HKEY_LOCAL_MACHINE;
const HKEY user = HKEY_CURRENT_USER;
// Selects the 32-bit view, where App Paths entries for 32-bit programs are kept on 64-bit Windows.
constexpr REGSAM programs_32_bit = KEY_WOW64_32KEY;

// clang-format off
INSTANTIATE_TEST_SUITE_P(AppPaths, RegisteredPath, testing::Values(
    RegisteredCase{"machine", machine, 0, REG_SZ, L"%BROWSERS%\\msedge.exe", true},
    RegisteredCase{"machine 32 bit quoted", machine, programs_32_bit, REG_SZ,
                   L"\"%BROWSERS%\\msedge.exe\"", true},
    RegisteredCase{"user expanded", user, 0, REG_EXPAND_SZ, L"\"%BROWSERS%\\msedge.exe\"", true},
    RegisteredCase{"no such file", user, 0, REG_SZ, L"%BROWSERS%\\gone.exe", false},
    RegisteredCase{"a folder", machine, 0, REG_SZ, L"%BROWSERS%", false}),
    test::names_from(&RegisteredCase::name));
// clang-format on

TEST_F(BrowserLookup, NoneFoundSaysWhatAndWhere) {
    // No registry keys and empty install roots: the fixture alone leaves nothing to find.
    EXPECT_TRUE(services_.installed_browsers().empty());
    // Construction alone fails the run; no poll is needed when no browser is found.
    const SheetExport run(services_, {"C:\\q.htm", "C:\\q.pdf", SheetFormat::Pdf, {}});
    EXPECT_EQ(run.state(), SheetExport::State::Failed);
    // The message must name both programs, the registry key, and each install root that was
    // searched, as the fixture set them.
    for (const std::wstring& named :
         {std::wstring(L"msedge.exe"), std::wstring(L"chrome.exe"), std::wstring(L"App Paths"),
          root(L"ProgramFiles(x86)"), root(L"ProgramFiles"), root(L"LOCALAPPDATA")}) {
        EXPECT_NE(run.failure().find(text::from_wide(named)), std::string::npos)
            << text::from_wide(named) << " in " << run.failure();
    }
}

// The stand-in installed as Edge in a folder whose name needs quoting and UTF-16, and registered
// for the user, recording its arguments; a sheet in a folder 客户资料.
class StandInExport : public BrowserTest {
  protected:
    StandInExport() {
        // Quoted, so the lookup must unquote a path that contains a blank.
        register_browser(HKEY_CURRENT_USER, L"msedge.exe", L"\"" + edge_ + L"\"");
        set_environment(L"PIXTALLO_STAND_IN_RECORD", record_);
        make_folders(customer_);
        // An empty string from replace_file means the sheet was written.
        EXPECT_EQ(services_.replace_file(text::from_wide(sheet_), "<html></html>"), "");
    }

    SheetExportRequest request(SheetFormat format) const {
        const std::wstring output =
            customer_ +
            (format == SheetFormat::Pdf ? L"\\报价单-甲公司.pdf" : L"\\报价单-甲公司.png");
        return {text::from_wide(sheet_), text::from_wide(output), format, {}};
    }

    // The arguments the stand-in was started with, its program first.
    std::vector<std::string> recorded() const {
        const std::string bytes = file_bytes(record_);
        std::vector<std::string> arguments;
        for (std::size_t start = 0; start < bytes.size();) {
            const std::size_t end = bytes.find('\0', start);
            arguments.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
        return arguments;
    }

    // The base constructor has already made folder_ and pointed the roots, so the copy lands in a
    // fresh tree.
    const std::wstring edge_ = install(folder_ + L"\\浏览器 Edge\\msedge.exe");
    const std::wstring record_ = folder_ + L"\\record";
    const std::wstring customer_ = folder_ + L"\\客户资料";
    const std::wstring sheet_ = customer_ + L"\\报价单.htm";
};

struct FormatCase {
    std::string name;
    SheetFormat format;
    std::string output_argument;
    // The check the output must pass, either is_whole_pdf or is_png.
    bool (*whole)(std::string_view);
};

class StandInPrints : public StandInExport, public testing::WithParamInterface<FormatCase> {};

TEST_P(StandInPrints, WritesTheOutputAndRemovesItsTemporaryFolder) {
    const SheetExportRequest wanted = request(GetParam().format);
    // An existing file at the output shows that the export replaces it rather than leaving the old
    // bytes.
    ASSERT_EQ(services_.replace_file(wanted.output, "an older file"), "");
    ASSERT_EQ(export_sheet_and_wait(services_, wanted), "");
    // The output must pass its format's own check, so the older text is gone.
    EXPECT_TRUE(GetParam().whole(*services_.read_file(wanted.output)));

    const std::vector<std::string> arguments = recorded();
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(text::to_wide(arguments.front()), edge_);
    const auto profile = value_of(arguments, "--user-data-dir=");
    const auto printed = value_of(arguments, GetParam().output_argument);
    ASSERT_TRUE(profile && printed);
    // Every argument arrives whole, as the export made it; a picture is of the sheet as it
    // prints.
    const std::string address =
        file_url_of_path(wanted.sheet) +
        std::string(GetParam().format == SheetFormat::Png ? documents::sheet_as_printed_fragment
                                                           : "");
    // The rest must match what browser_arguments builds from the same profile and output paths,
    // with the sandbox left on.
    EXPECT_EQ(std::vector<std::string>(arguments.begin() + 1, arguments.end()),
              browser_arguments(GetParam().format, *profile, *printed, address, false));
    // Both in one fresh folder in the system's temporary folder, removed afterwards.
    const std::wstring temporary = parent_of(text::to_wide(*profile));
    EXPECT_EQ(parent_of(text::to_wide(*printed)), temporary);
    EXPECT_EQ(parent_of(temporary), parent_of(temporary_path(L"pxt")));
    // The temporary folder is gone after the run.
    EXPECT_FALSE(exists(temporary));
    // The sheet's address, its folder's name percent-encoded.
    EXPECT_EQ(arguments.back(), address);
    EXPECT_NE(arguments.back().find("%E5%AE%A2%E6%88%B7%E8%B5%84%E6%96%99"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, StandInPrints,
    testing::Values(FormatCase{"pdf", SheetFormat::Pdf, "--print-to-pdf=", is_whole_pdf},
                    FormatCase{"png", SheetFormat::Png, "--screenshot=", is_png}),
    test::names_from(&FormatCase::name));

TEST_F(StandInExport, EndingWellWithNoFileFails) {
    set_environment(L"PIXTALLO_STAND_IN_MODE", L"empty");
    const SheetExportRequest wanted = request(SheetFormat::Pdf);
    const std::string failure = export_sheet_and_wait(services_, wanted);
    EXPECT_NE(failure.find("没有生成PDF（退出码 0）"), std::string::npos) << failure;
    // There is no output file at all, not even an empty one.
    EXPECT_FALSE(services_.read_file(wanted.output));
    const auto profile = value_of(recorded(), "--user-data-dir=");
    ASSERT_TRUE(profile);
    // The run's temporary folder, the profile's parent, is removed even when the run fails.
    EXPECT_FALSE(exists(parent_of(text::to_wide(*profile))));
}

// Whether the process has ended, waiting a little for it.
bool has_ended(DWORD id) {
    // SYNCHRONIZE is the only access needed to wait on the process.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    if (process == nullptr) {
        return true;  // gone altogether
    }
    // Waiting up to five seconds lets a process that is being stopped finish ending before the
    // check fails.
    const bool ended = WaitForSingleObject(process, 5000) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

TEST_F(StandInExport, AHangingBrowserIsStoppedWithWhatItStartedAfterTheLimit) {
    set_environment(L"PIXTALLO_STAND_IN_MODE", L"hang");
    SheetExport run(services_, request(SheetFormat::Pdf));
    std::string ids;
    for (int looks = 0; looks < 200 && ids.empty(); ++looks) {
        EXPECT_EQ(run.poll(0ms), SheetExport::State::Working);
        Sleep(50);
        ids = file_bytes(record_ + L".ids");
    }
    DWORD browser = 0;
    DWORD started = 0;
    // The file holds the browser's id, then the id of the copy it started.
    std::istringstream(ids) >> browser >> started;
    // 0 means that the copy could not start or that the file never appeared.
    ASSERT_NE(started, 0u) << ids;
    // Poll is given these times rather than waiting them: 29s is within the 30-second limit and
    // 31s is past it.
    EXPECT_EQ(run.poll(29s), SheetExport::State::Working);

    EXPECT_EQ(run.poll(31s), SheetExport::State::Failed);
    EXPECT_NE(run.failure().find("30 秒内没有完成"), std::string::npos) << run.failure();
    // Both the browser and the process it started must have ended, so the stop reaches the started
    // process too.
    EXPECT_TRUE(has_ended(browser));
    EXPECT_TRUE(has_ended(started));
    const auto profile = value_of(recorded(), "--user-data-dir=");
    ASSERT_TRUE(profile);
    // The profile file was held open without sharing, so the folder can only be removed once both
    // processes are gone.
    EXPECT_FALSE(exists(parent_of(text::to_wide(*profile))));
}

TEST_F(StandInExport, AProgramThatCannotStartSaysWhy) {
    // For a path with no file, start_watched returns an error message in the variant instead of a
    // process.
    const auto started = services_.start_watched(text::from_wide(folder_ + L"\\gone.exe"), {});
    ASSERT_TRUE(std::holds_alternative<std::string>(started));
    EXPECT_FALSE(std::get<std::string>(started).empty());
}

using BrowserFiles = BrowserTest;

TEST_F(BrowserFiles, ReplacingIsWholeAndLeavesNothingBeside) {
    const std::wstring folder = make_folders(folder_ + L"\\客户资料");
    const std::string path = text::from_wide(folder + L"\\报价单.pdf");
    ASSERT_EQ(services_.replace_file(path, "first, and longer"), "");
    // The second text is shorter and holds a NUL, so a leftover tail or writing that stops at the
    // NUL would show.
    ASSERT_EQ(services_.replace_file(path, std::string("second\0", 7)), "");
    EXPECT_EQ(services_.read_file(path), std::string("second\0", 7));
    WIN32_FIND_DATAW found{};
    // Lists the folder to check that no temporary file was left beside the output.
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    std::vector<std::wstring> names;
    do {
        names.emplace_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // Drops the . and .. entries that the search lists.
    std::erase_if(names, [](const std::wstring& name) { return name == L"." || name == L".."; });
    EXPECT_EQ(names, std::vector<std::wstring>{L"报价单.pdf"});
}

TEST_F(BrowserFiles, ReplacingInAMissingFolderSaysWhy) {
    // A missing folder is not created for the file; the failure text is nonempty.
    EXPECT_NE(services_.replace_file(text::from_wide(folder_ + L"\\gone\\q.pdf"), "x"), "");
    EXPECT_FALSE(services_.read_file(text::from_wide(folder_ + L"\\gone\\q.pdf")));
}

TEST_F(BrowserFiles, TemporaryFoldersAreNewAndRemovedWithEverythingIn) {
    const std::string first = services_.make_temporary_folder();
    const std::string second = services_.make_temporary_folder();
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, second);
    // Nested folders, one with a Chinese name, like those a browser profile might hold.
    const std::wstring deep = make_folders(text::to_wide(first) + L"\\profile\\默认\\Cache");
    const std::wstring locked = deep + L"\\data_0";
    ASSERT_EQ(services_.replace_file(text::from_wide(locked), "x"), "");
    // A read-only file inside must not stop the folder's removal.
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    services_.remove_folder(first);
    // The second folder is empty and must be removed as well.
    services_.remove_folder(second);
    EXPECT_FALSE(exists(text::to_wide(first)));
    EXPECT_FALSE(exists(text::to_wide(second)));
}

}  // namespace
}  // namespace pixtallo::launch::win32
