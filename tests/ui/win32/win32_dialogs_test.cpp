// The Win32 adapter's own dialogs on their own, run under Wine in CI: the list with its search box
// and greyed rows, the system's file chooser, and a form's field with suggestions, each driven as
// a user would with the keyboard while the dialog's own loop runs.

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <cstdio>
#include <dlgs.h>
#include <functional>
#include <gtest/gtest.h>
#include <ole2.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/win32/scratch_files.hpp"
#include "text/wide.hpp"
#include "ui/win32/form_dialog.hpp"
#include "ui/win32/list_dialog.hpp"
#include "ui/win32/open_file_dialog.hpp"

namespace pixtallo::ui::win32 {
namespace {

using Step = std::function<void(HWND dialog)>;

// Stands in for the user at the dialogs this thread opens: while one is open (the enabled one,
// not one beneath a box), does the steps in turn, one per tick of a timer, so the dialog's own
// loop delivers what a step posted before the next one looks. A dialog still open once the
// steps are done is cancelled and noted, so a fault fails the test instead of hanging it.
class DialogUser {
  public:
    explicit DialogUser(std::vector<Step> steps) : steps_(std::move(steps)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 30, &DialogUser::tick);
    }
    ~DialogUser() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    bool left_open = false;

  private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (std::wstring_view(name) == L"#32770" && IsWindowVisible(window) &&
                    IsWindowEnabled(window)) {
                    *reinterpret_cast<HWND*>(found) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&dialog));
        if (dialog != nullptr && current_ != nullptr) {
            current_->act(dialog);
        }
    }
    void act(HWND dialog) {
        if (done_ < steps_.size()) {
            steps_[done_++](dialog);
            return;
        }
        left_open = true;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }

    static inline DialogUser* current_ = nullptr;
    std::vector<Step> steps_;
    std::size_t done_ = 0;
    UINT_PTR timer_ = 0;
};

std::wstring window_text(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

// What a user's keys post to the control with the focus: characters, or a key pressed.
Step type(std::wstring_view characters) {
    return [characters](HWND) {
        for (const wchar_t c : characters) {
            PostMessageW(GetFocus(), WM_CHAR, c, 0);
        }
    };
}
Step press(WPARAM key) {
    return [key](HWND) {
        const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
        PostMessageW(GetFocus(), WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    };
}

class Win32Dialogs : public testing::Test {
  protected:
    static void SetUpTestSuite() { OleInitialize(nullptr); }
    // A window closed by an earlier test leaves its quit request, which would end a dialog's
    // loop at once.
    void SetUp() override {
        MSG quit{};
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
};

// --- The list with a search box

// A history of three quotes, searched by the start of any cell; the second one greyed.
const std::vector<std::vector<std::string>> history = {
    {"深圳市甲公司", "大厅屏", "2026-12-01"},
    {"广州乙公司", "门头屏", "2026-12-02"},
    {"广州丙公司", "舞台屏", "2026-12-03"},
};
constexpr std::string_view history_columns[] = {"客户", "项目", "日期"};

ListRows search_history(std::string_view text) {
    ListRows found;
    for (std::size_t i = 0; i < history.size(); ++i) {
        for (const std::string& cell : history[i]) {
            if (cell.starts_with(text)) {
                if (i == 1) {
                    found.greyed.push_back(found.rows.size());
                }
                found.rows.push_back(history[i]);
                break;
            }
        }
    }
    if (!found.rows.empty()) {
        found.selected = found.rows.size() - 1;  // the newest, as the window's history does
    }
    return found;
}

std::vector<std::string> list_rows(HWND dialog) {
    HWND list = GetDlgItem(dialog, list_view_id);
    std::vector<std::string> rows;
    const auto count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        wchar_t text[256] = {};
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        rows.push_back(text::from_wide(text));
    }
    return rows;
}

// The text colour the list's custom draw gives each row shown, as the list view would ask for
// it while painting; "grey" for the system's grey text, "own" where the list keeps its own.
std::vector<std::string> row_colours(HWND dialog) {
    constexpr COLORREF unset = RGB(1, 2, 3);
    std::vector<std::string> colours;
    const auto ask = [&](DWORD stage, DWORD_PTR row) {
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.hdr = {GetDlgItem(dialog, list_view_id), static_cast<UINT_PTR>(list_view_id),
                         static_cast<UINT>(NM_CUSTOMDRAW)};
        draw.nmcd.dwDrawStage = stage;
        draw.nmcd.dwItemSpec = row;
        draw.clrText = unset;
        const LRESULT result = SendMessageW(dialog, WM_NOTIFY, static_cast<WPARAM>(list_view_id),
                                            reinterpret_cast<LPARAM>(&draw));
        return std::pair(result, draw.clrText);
    };
    EXPECT_EQ(ask(CDDS_PREPAINT, 0).first, CDRF_NOTIFYITEMDRAW);
    const auto count = static_cast<DWORD_PTR>(
        SendMessageW(GetDlgItem(dialog, list_view_id), LVM_GETITEMCOUNT, 0, 0));
    for (DWORD_PTR row = 0; row < count; ++row) {
        const auto [result, colour] = ask(CDDS_ITEMPREPAINT, row);
        EXPECT_EQ(result, CDRF_DODEFAULT);
        colours.emplace_back(colour == GetSysColor(COLOR_GRAYTEXT) ? "grey"
                             : colour == unset                     ? "own"
                                                                   : "other");
    }
    return colours;
}

struct ListPress {
    std::size_t button;
    std::optional<std::size_t> row;
    friend bool operator==(const ListPress&, const ListPress&) = default;
};

[[maybe_unused]] void PrintTo(const ListPress& press, std::ostream* out) {
    *out << "{button " << press.button << ", row ";
    if (press.row) {
        *out << *press.row;
    } else {
        *out << "none";
    }
    *out << "}";
}

// What a searched list did: the texts searched for, the rows and row colours it showed after
// the steps, and the buttons pressed, each with the row selected. Its 打开 (the default) and
// 删除 act on a row; 打开 closes the list.
struct SearchedList {
    std::vector<std::string> searches;
    std::vector<std::string> rows;
    std::vector<std::string> colours;
    std::vector<ListPress> presses;
    bool left_open = false;
};

SearchedList run_searched_list(std::vector<Step> steps) {
    SearchedList seen;
    steps.insert(steps.end() - 1, [&](HWND dialog) {
        seen.rows = list_rows(dialog);
        seen.colours = row_colours(dialog);
    });
    const ListButton buttons[] = {{"打开", true}, {"删除", true}, {"关闭", false}};
    const ListRows first = search_history("");
    const ListAction act = [&](std::size_t button,
                               std::optional<std::size_t> row) -> std::optional<ListRows> {
        seen.presses.push_back({button, row});
        return button == 1 ? std::optional(first) : std::nullopt;
    };
    const ListSearch search = [&](std::string_view text) {
        seen.searches.emplace_back(text);
        return search_history(text);
    };
    DialogUser user(std::move(steps));
    run_list_dialog(nullptr, "报价记录", history_columns, first, buttons, 0, act, search);
    seen.left_open = user.left_open;
    return seen;
}

// The search box has the focus when the list opens, and shows the hint while empty.
TEST_F(Win32Dialogs, ASearchedListOpensWithTheFocusInItsSearchBox) {
    std::wstring focused_class;
    const SearchedList seen = run_searched_list({
        [&](HWND dialog) {
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, list_search_id));
            wchar_t name[32] = {};
            GetClassNameW(GetFocus(), name, 32);
            focused_class = name;
        },
        press(VK_ESCAPE),
    });
    EXPECT_EQ(focused_class, L"Edit");
    EXPECT_FALSE(seen.left_open);
    EXPECT_TRUE(seen.searches.empty());
    EXPECT_TRUE(seen.presses.empty());
    EXPECT_EQ(seen.colours, (std::vector<std::string>{"own", "grey", "own"}));
}

// Each typed character searches again and the list shows what the search gave, greyed rows in
// grey and the row it selected selected; Enter in the box presses the default button with that
// row, Down moves into the table first, Escape closes.
TEST_F(Win32Dialogs, ASearchShowsItsRowsAndEnterPressesTheDefaultButton) {
    struct Case {
        const char* name;
        std::wstring_view typed;
        std::vector<WPARAM> keys;  // after the typing
        std::vector<std::string> rows;
        std::vector<std::string> colours;
        std::vector<ListPress> presses;
    };
    const Case cases[] = {
        {"EnterInTheBox",
         L"广州",
         {VK_RETURN},
         {"广州乙公司", "广州丙公司"},
         {"grey", "own"},
         {{0, 1}}},
        {"DownThenEnterInTheTable",
         L"门",
         {VK_DOWN, VK_RETURN},
         {"广州乙公司"},
         {"grey"},
         {{0, 0}}},
        {"NothingFoundThenEscape", L"北京", {VK_ESCAPE}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Step> steps{type(c.typed)};
        HWND focus_after_down = nullptr;
        HWND table = nullptr;
        for (const WPARAM key : c.keys) {
            if (key != VK_DOWN) {
                continue;
            }
            steps.push_back(press(VK_DOWN));
            steps.push_back([&](HWND dialog) {
                focus_after_down = GetFocus();
                table = GetDlgItem(dialog, list_view_id);
            });
        }
        steps.push_back(press(c.keys.back()));
        const SearchedList seen = run_searched_list(std::move(steps));
        std::vector<std::string> searched;
        for (std::size_t n = 1; n <= c.typed.size(); ++n) {
            searched.push_back(text::from_wide(c.typed.substr(0, n)));
        }
        EXPECT_EQ(seen.searches, searched);
        EXPECT_EQ(seen.rows, c.rows);
        EXPECT_EQ(seen.colours, c.colours);
        EXPECT_EQ(seen.presses, c.presses);
        EXPECT_EQ(focus_after_down, table);
        EXPECT_FALSE(seen.left_open);
    }
}

// A button's rows replace the searched ones, with their own greyed rows; the box keeps its text.
TEST_F(Win32Dialogs, AButtonsRowsReplaceTheSearchedOnes) {
    std::wstring box_text;
    const SearchedList seen = run_searched_list({
        type(L"深"),
        [](HWND dialog) {
            PostMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(list_button_id(1)), 0);  // 删除
        },
        [&](HWND dialog) { box_text = window_text(GetDlgItem(dialog, list_search_id)); },
        press(VK_ESCAPE),
    });
    EXPECT_EQ(seen.presses, (std::vector<ListPress>{{1, 0}}));
    EXPECT_EQ(seen.rows, (std::vector<std::string>{"深圳市甲公司", "广州乙公司", "广州丙公司"}));
    EXPECT_EQ(seen.colours, (std::vector<std::string>{"own", "grey", "own"}));
    EXPECT_EQ(box_text, L"深");
}

// --- The file chooser

// A folder "客户资料" in a new folder of the temporary folder, holding "报价单-测试.html";
// removed again.
class ClientFolder {
  public:
    ClientFolder() {
        CreateDirectoryW(root.c_str(), nullptr);
        CreateDirectoryW(folder.c_str(), nullptr);
        if (FILE* file = _wfopen(file_path.c_str(), L"wb")) {
            std::fputs("<html></html>", file);
            std::fclose(file);
        }
    }
    ~ClientFolder() {
        DeleteFileW(file_path.c_str());
        RemoveDirectoryW(folder.c_str());
        RemoveDirectoryW(root.c_str());
    }
    ClientFolder(const ClientFolder&) = delete;
    ClientFolder& operator=(const ClientFolder&) = delete;

    const std::wstring root = tests::win32::temporary_path(L"pxf");
    const std::wstring folder = root + L"\\客户资料";
    const std::wstring file_path = folder + L"\\报价单-测试.html";
};

// The file name box of the Explorer-style chooser: the combo box's edit, or the edit alone.
HWND file_name_box(HWND chooser) {
    if (HWND combo = GetDlgItem(chooser, cmb13)) {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        return GetComboBoxInfo(combo, &parts) ? parts.hwndItem : combo;
    }
    return GetDlgItem(chooser, edt1);
}

std::vector<std::wstring> file_kinds(HWND chooser) {
    HWND kinds = GetDlgItem(chooser, cmb1);
    std::vector<std::wstring> listed;
    const auto count = static_cast<int>(SendMessageW(kinds, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        SendMessageW(kinds, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        listed.emplace_back(text);
    }
    return listed;
}

// The chooser opens in the folder with its title and the kinds offered; the file named there is
// chosen whole as UTF-8; cancelling chooses nothing. The program's working folder is left as it
// was.
TEST_F(Win32Dialogs, TheFileChooserGivesTheFileChosenInTheFolder) {
    const ClientFolder client;
    struct Case {
        const char* name;
        WPARAM button;
        std::optional<std::wstring> chosen;
    };
    const Case cases[] = {
        {"Open", IDOK, client.file_path},
        {"Cancel", IDCANCEL, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wchar_t working_before[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, working_before);
        std::wstring title;
        std::vector<std::wstring> kinds;
        DialogUser user({
            [&](HWND chooser) {
                title = window_text(chooser);
                kinds = file_kinds(chooser);
                SetWindowTextW(file_name_box(chooser), L"报价单-测试.html");
            },
            [&](HWND chooser) { PostMessageW(chooser, WM_COMMAND, c.button, 0); },
        });
        const FileChoice choice{
            "打开报价单", text::from_wide(client.folder), "报价单", {"*.html", "*.pdf"}};
        const std::optional<std::string> chosen = run_open_file_dialog(nullptr, choice);
        wchar_t working_after[MAX_PATH] = {};
        GetCurrentDirectoryW(MAX_PATH, working_after);
        EXPECT_EQ(chosen, c.chosen ? std::optional(text::from_wide(*c.chosen)) : std::nullopt);
        EXPECT_EQ(title, L"打开报价单");
        EXPECT_EQ(kinds, (std::vector<std::wstring>{L"报价单 (*.html;*.pdf)", L"所有文件 (*.*)"}));
        EXPECT_STREQ(working_after, working_before);
        EXPECT_FALSE(user.left_open);
    }
}

// --- A form's field with suggestions

// 客户 suggests two companies, and choosing one writes its contact and telephone.
std::vector<FormField> client_form() {
    std::vector<FormField> fields(3);
    fields[0].label = "客户";
    fields[0].suggestions = {"深圳市甲公司", "广州乙公司", "Abc灯光"};
    fields[0].fills = [](std::string_view chosen) {
        const bool shenzhen = chosen == "深圳市甲公司";
        return std::vector<FieldFill>{{1, shenzhen ? "张三" : "李四"},
                                      {2, shenzhen ? "0755-1234" : "020-5678"}};
    };
    fields[1].label = "联系人";
    fields[2].label = "电话";
    return fields;
}

HWND client_box(HWND form) {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(GetDlgItem(form, form_field_id(0)), &parts);
    return parts.hwndItem;
}

// Picking a suggestion from the drop-down, or leaving a completion of what was typed (with Tab,
// or with OK still in the field), fills the other fields; the field returns its text. Typing
// completes by the start of a suggestion, ignoring case; a deleted completion is not put back
// and fills nothing.
TEST_F(Win32Dialogs, ASuggestionChosenOrCompletedFillsTheOtherFields) {
    struct Case {
        const char* name;
        std::vector<Step> steps;  // in 客户, which has the focus; OK follows
        std::wstring contact_before_ok;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"DownOnTheClosedBox", {press(VK_DOWN)}, L"张三", {"深圳市甲公司", "张三", "0755-1234"}},
        {"PickedFromTheDroppedList",
         {press(VK_F4), press(VK_DOWN), press(VK_DOWN), press(VK_RETURN)},
         L"李四",
         {"广州乙公司", "李四", "020-5678"}},
        {"CompletedThenTab",
         {type(L"广州"), press(VK_TAB)},
         L"李四",
         {"广州乙公司", "李四", "020-5678"}},
        {"CompletedThenOk", {type(L"深")}, L"", {"深圳市甲公司", "张三", "0755-1234"}},
        {"CompletedIgnoringCase", {type(L"ab")}, L"", {"Abc灯光", "李四", "020-5678"}},
        {"CompletionDeleted", {type(L"广州"), type(L"\b"), press(VK_TAB)}, L"", {"广州", "", ""}},
        {"NothingToComplete", {type(L"北京"), press(VK_TAB)}, L"", {"北京", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Step> steps = c.steps;
        std::wstring contact_before_ok;
        steps.push_back([&](HWND form) {
            contact_before_ok = window_text(GetDlgItem(form, form_field_id(1)));
            PostMessageW(form, WM_COMMAND, IDOK, 0);
        });
        const std::vector<FormField> fields = client_form();
        DialogUser user(std::move(steps));
        const auto texts = run_form_dialog(
            nullptr, "客户", fields,
            [](const std::vector<std::string>&) { return std::vector<FormProblem>{}; });
        EXPECT_EQ(texts, std::optional(c.texts));
        EXPECT_EQ(contact_before_ok, c.contact_before_ok);
        EXPECT_FALSE(user.left_open);
    }
}

// A completion puts the rest of the suggestion in selected, so the next character typed replaces
// it and completes again.
TEST_F(Win32Dialogs, ACompletionSelectsWhatItAdded) {
    std::vector<std::pair<std::wstring, DWORD>> shown;  // the text and its selection
    const auto note = [&](HWND form) {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(client_box(form), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        shown.emplace_back(window_text(client_box(form)), MAKELONG(start, end));
    };
    DialogUser user({type(L"广"), note, type(L"州"), note, press(VK_ESCAPE)});
    const std::vector<FormField> fields = client_form();
    EXPECT_EQ(
        run_form_dialog(nullptr, "客户", fields,
                        [](const std::vector<std::string>&) { return std::vector<FormProblem>{}; }),
        std::nullopt);
    EXPECT_EQ(shown, (std::vector<std::pair<std::wstring, DWORD>>{
                         {L"广州乙公司", MAKELONG(1, 5)}, {L"广州乙公司", MAKELONG(2, 5)}}));
    EXPECT_FALSE(user.left_open);
}

}  // namespace
}  // namespace pixtallo::ui::win32
