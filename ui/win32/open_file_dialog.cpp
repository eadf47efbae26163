#include "ui/win32/open_file_dialog.hpp"

#include <commdlg.h>
#include <string_view>
#include <vector>

#include "text/wide.hpp"

namespace pixtallo::ui::win32 {
namespace {

// Room for the longest path the system takes, far beyond MAX_PATH: a folder of long Chinese
// names runs past it sooner than one might think.
constexpr DWORD path_room = 32768;

// The filter's pairs of a name and its patterns, each ended by a NUL and the whole by another:
// "报价单 (*.html;*.pdf)", "*.html;*.pdf", "所有文件 (*.*)", "*.*".
std::wstring filter(const FileChoice& choice) {
    using namespace std::literals;
    std::wstring patterns;
    for (const std::string_view pattern : choice.patterns) {
        patterns += (patterns.empty() ? L"" : L";") + text::to_wide(pattern);
    }
    std::wstring pairs = text::to_wide(choice.kind) + L" (" + patterns + L")";
    pairs += L'\0' + patterns + L'\0';
    pairs += L"所有文件 (*.*)\0*.*\0"sv;
    return pairs;  // the string's own NUL ends the list
}

}  // namespace

std::optional<std::string> run_open_file_dialog(HWND owner, const FileChoice& choice) {
    const std::wstring title = text::to_wide(choice.title);
    const std::wstring folder = text::to_wide(choice.folder);
    const std::wstring kinds = filter(choice);
    std::vector<wchar_t> path(path_room, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kinds.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = path_room;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags =
        OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    // False both when cancelled and when the chooser failed (CommDlgExtendedError tells which):
    // either way nothing was chosen.
    if (!GetOpenFileNameW(&dialog)) {
        return std::nullopt;
    }
    return text::from_wide(path.data());
}

}  // namespace pixtallo::ui::win32
