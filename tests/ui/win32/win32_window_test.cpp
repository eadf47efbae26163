// The real window on the Win32 adapter, run under Wine in CI: built from the layout, typed into
// and clicked with window messages, and driven through the window's key rules; its quote menu,
// clipboard, warning box and settings.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ole2.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/desktop_launchers.hpp"
#include "app/window/desktop_quote_history.hpp"
#include "engine/fields.hpp"
#include "engine/presets.hpp"
#include "engine/product.hpp"
#include "documents/sheets.hpp"
#include "launch/fake/fake_browser_services.hpp"
#include "settings/no_settings_file.hpp"
#include "settings/os/os_settings_file.hpp"
#include "settings/store.hpp"
#include "tests/launch/scratch_documents.hpp"
#include "tests/win32/scratch_files.hpp"
#include "text/wide.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/main_window/main_window.hpp"
#include "ui/main_window/result_boxes.hpp"
#include "ui/main_window/tab_ring.hpp"
#include "ui/win32/form_dialog.hpp"
#include "ui/win32/list_dialog.hpp"
#include "ui/win32/hypertext_window.hpp"
#include "ui/win32/question_dialog.hpp"
#include "ui/win32/win32_backend.hpp"
#include "ui/win32/window_class.hpp"

namespace pixtallo::ui::win32 {
namespace {

// A picture of the window, frame and all, as the screen shows it, written as a 32-bit BMP; none
// on a display driver with no screen (Wine's null driver).
void save_picture(HWND window, const wchar_t* path) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pixels = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const bool drawn =
        BitBlt(dc, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY) != FALSE;
    GdiFlush();
    const auto size = static_cast<DWORD>(width * height * 4);
    constexpr auto heads = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER));
    const BITMAPFILEHEADER head{0x4D42, heads + size, 0, 0, heads};
    if (FILE* file = drawn ? _wfopen(path, L"wb") : nullptr) {
        std::fwrite(&head, sizeof head, 1, file);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file);
        std::fwrite(pixels, size, 1, file);
        std::fclose(file);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

using pixtallo::tests::win32::file_bytes;
using pixtallo::tests::win32::temporary_path;

// One setting saved on its own, as a test sets the stage.
bool save_setting(pixtallo::settings::Store& store, std::string key,
                  std::optional<std::string> value) {
    const pixtallo::settings::Setting setting{std::move(key), std::move(value)};
    return store.save({&setting, 1});
}

class CountingHandlers final : public Launchers, public QuoteHistory {
  public:
    std::string run_system_calculator() override { return {}; }
    void open_banner_web_page(const LeftPress&) override { ++web_page_opens; }
    void open_link(std::string_view address) override { opened_links.emplace_back(address); }
    KeptSheet keep_and_open_sheet(const SheetOrder&) override { return {}; }
    KeptSheet keep_sheet(const SheetOrder&) override { return {}; }
    std::string log_sheet(const SheetOrder&, const KeptSheet&, std::string_view) override {
        return {};
    }
    std::string open_quote_folder() override { return {}; }
    pixtallo::launch::PathOrProblem quote_folder() override { return {}; }
    LogRecords read_log() override { return {}; }
    std::string kept_file_path(std::string_view) override { return {}; }
    bool file_exists(const std::string&) override { return false; }
    std::optional<std::string> read_file(const std::string&) override { return {}; }
    std::string open_file(const std::string&) override { return {}; }
    std::string show_file(const std::string&) override { return {}; }
    pixtallo::launch::PathOrProblem keep_log_export(std::string_view) override { return {}; }
    int web_page_opens = 0;
    std::vector<std::string> opened_links;
};

std::string key_text(const KeyPress& key) {
    const char* names[] = {"Escape", "Tab", "Enter", "F1", "C", "H", "K", "O", "P", "Other"};
    return std::string(key.ctrl ? "Ctrl+" : "") + (key.shift ? "Shift+" : "") +
           names[static_cast<int>(key.key)];
}

struct MenuRequest {
    ControlId target;
    std::optional<Point> screen;  // none from the keyboard
    friend bool operator==(const MenuRequest&, const MenuRequest&) = default;
};

[[maybe_unused]] void PrintTo(const MenuRequest& request, std::ostream* out) {
    *out << "{" << request.target;
    if (request.screen) {
        *out << " at " << request.screen->x << "," << request.screen->y;
    }
    *out << "}";
}

// Notes what the adapter reports: left presses (let through), keys (taken as `take_keys` says)
// and menu requests (answered with `opens_menu`).
class Recorder final : public EventSink {
  public:
    bool key_pressed(const KeyPress& key) override {
        keys.push_back(key_text(key));
        return take_keys;
    }
    PressOutcome left_pressed(ControlId target, Point, int) override {
        presses.push_back(target);
        return PressOutcome::Deliver;
    }
    void clicked(ControlId) override {}
    void timer_ticked(ControlId) override {}
    void link_pressed(ControlId, std::string_view) override {}
    void text_edited(ControlId edit_box) override { edits.push_back(edit_box); }
    bool context_menu_requested(ControlId target, std::optional<Point> screen) override {
        menu_requests.push_back({target, screen});
        return opens_menu;
    }
    std::vector<ControlId> presses;
    std::vector<ControlId> edits;
    std::vector<std::string> keys;
    std::vector<MenuRequest> menu_requests;
    bool take_keys = false;
    bool opens_menu = true;
};

// Holds keys down in this thread's keyboard state, which GetKeyState reads, until destroyed.
class HeldKeys {
  public:
    explicit HeldKeys(std::initializer_list<int> keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        GetKeyboardState(state);
        for (const int key : keys) {
            state[key] = 0x80;
        }
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

  private:
    BYTE saved_[256] = {};
};

// Stands in for the user at this thread's popup menus and message boxes while they run their
// own loops: notes what each showed, then chooses a menu item by its text (with the arrow keys
// and Enter, as a user would) or dismisses the menu with Escape, and closes boxes with OK.
class ModalUser {
  public:
    explicit ModalUser(std::string choose = {}) : choose_(std::move(choose)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 20, &ModalUser::look);
    }
    ~ModalUser() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    ModalUser(const ModalUser&) = delete;
    ModalUser& operator=(const ModalUser&) = delete;

    // Each menu's lines as shown: "-" for a separator, "(off) " before a grayed item's text.
    std::vector<std::vector<std::string>> menus;
    // Each box's title and text; a form's text is its labels.
    std::vector<std::pair<std::string, std::string>> boxes;
    // Typed into a form's fields, by the field's place, before OK.
    std::vector<std::pair<std::size_t, std::wstring>> form_typing;
    // Each form's fields as they opened.
    std::vector<std::vector<std::string>> form_fields;
    // A question is answered with its proceed button, not closed with Enter.
    bool proceed_on_questions = false;
    std::vector<HWND> box_owners;
    // Done in a form after the typing; true when it closed the form itself, so OK is not pressed.
    std::function<bool(HWND form)> in_form;
    // A form still open after OK, with its problems shown: their text, and the field that has
    // the focus (its place; none for another control). Such a form is then cancelled.
    std::vector<std::string> form_problems;
    std::vector<std::optional<std::size_t>> focused_fields;
    // Labels of forms narrower than their text in their own font.
    std::vector<std::string> cut_labels;
    // Done in a list while nothing is open over it; a list is left alone otherwise.
    std::function<void(HWND list)> in_list;

  private:
    static std::string class_of(HWND window) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        return text::from_wide(name);
    }
    static std::string text_of(HWND window) {
        wchar_t buffer[1024] = {};
        GetWindowTextW(window, buffer, 1024);
        return text::from_wide(buffer);
    }

    static void CALLBACK look(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM) -> BOOL {
                if (IsWindowVisible(window) && current_ != nullptr) {
                    current_->answer(window);
                }
                return TRUE;
            },
            0);
    }

    void answer(HWND window) {
        if (class_of(window) == "#32768") {
            answer_menu(window);
        } else if (class_of(window) == "#32770") {
            std::string message;
            EnumChildWindows(
                window,
                [](HWND child, LPARAM out) -> BOOL {
                    if (class_of(child) == "Static") {
                        reinterpret_cast<std::string*>(out)->append(text_of(child));
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&message));
            if (GetDlgItem(window, list_view_id) != nullptr) {
                if (in_list && IsWindowEnabled(window)) {
                    in_list(window);
                }
                return;
            }
            HWND problems = GetDlgItem(window, form_problems_id);
            if (problems != nullptr && IsWindowVisible(problems)) {
                form_problems.push_back(text_of(problems));
                const int focus = GetDlgCtrlID(GetFocus());
                focused_fields.push_back(
                    focus >= form_field_id(0) && focus < form_label_id(0)
                        ? std::optional(static_cast<std::size_t>(focus - form_field_id(0)))
                        : std::nullopt);
                PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            boxes.emplace_back(text_of(window), message);
            box_owners.push_back(GetWindow(window, GW_OWNER));
            if (GetDlgItem(window, form_field_id(0)) != nullptr) {
                note_cut_labels(window);
                std::vector<std::string> opened;
                for (std::size_t i = 0; HWND field = GetDlgItem(window, form_field_id(i)); ++i) {
                    opened.push_back(text_of(field));
                }
                form_fields.push_back(std::move(opened));
                for (const auto& [place, typed] : form_typing) {
                    SetDlgItemTextW(window, form_field_id(place), typed.c_str());
                }
                if (in_form && in_form(window)) {
                    return;
                }
            }
            const bool question = GetDlgItem(window, question_proceed_id) != nullptr;
            PostMessageW(window, WM_COMMAND,
                         question && proceed_on_questions ? question_proceed_id : IDOK, 0);
        }
    }

    void note_cut_labels(HWND form) {
        for (std::size_t i = 0; HWND label = GetDlgItem(form, form_label_id(i)); ++i) {
            RECT area{};
            if (GetClientRect(label, &area) && area.right == 0 && area.bottom == 0) {
                continue;  // a grid cell's name, for assistive tools only
            }
            wchar_t text[256] = {};
            const int length = GetWindowTextW(label, text, 256);
            HDC dc = GetDC(label);
            HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
            SIZE size{};
            GetTextExtentPoint32W(dc, text, length, &size);
            SelectObject(dc, old);
            ReleaseDC(label, dc);
            RECT client{};
            GetClientRect(label, &client);
            if (client.right < size.cx) {
                cut_labels.push_back(text::from_wide(text));
            }
        }
    }

    void answer_menu(HWND window) {
        if (window == answered_) {  // still open after its keys: let it go
            PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
            return;
        }
        answered_ = window;
        HMENU menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        std::vector<std::string> lines;
        int downs = 0;  // the arrow presses to the chosen item; separators are skipped
        std::optional<int> chosen;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t buffer[256] = {};
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
            item.dwTypeData = buffer;
            item.cch = 256;
            GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
            if (item.fType & MFT_SEPARATOR) {
                lines.emplace_back("-");
                continue;
            }
            ++downs;
            const std::string text = text::from_wide(buffer);
            if (!chosen && text.substr(0, text.find('\t')) == choose_) {
                chosen = downs;
            }
            lines.push_back(((item.fState & MFS_GRAYED) ? "(off) " : "") + text);
        }
        menus.push_back(lines);
        for (int i = 0; i < chosen.value_or(0); ++i) {
            PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
        }
        PostMessageW(window, WM_KEYDOWN, chosen ? VK_RETURN : VK_ESCAPE, 0);
    }

    static inline ModalUser* current_ = nullptr;
    std::string choose_;
    UINT_PTR timer_ = 0;
    HWND answered_ = nullptr;
};

std::wstring clipboard_text() {
    std::wstring text;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

class Win32Window : public testing::Test {
  protected:
    static void SetUpTestSuite() { OleInitialize(nullptr); }

    Win32Window() {
        window.open();
        backend.pump();
    }
    ~Win32Window() override {
        DeleteFileW(settings_file.c_str());
        DeleteFileW((settings_file + L".lock").c_str());
    }

    HWND hwnd(std::string_view name) { return backend.control_window(control_id(name)); }
    std::string text_of(HWND control) {
        wchar_t buffer[256] = {};
        GetWindowTextW(control, buffer, 256);
        return text::from_wide(buffer);
    }
    // A request of the given size with the worked example's prices, set into the input fields.
    void set_request(const char* width, const char* height) {
        const std::pair<const char*, const char*> inputs[] = {
            {"长", width},    {"高", height},     {"控制卡", "1500"},  {"电源单价", "75"},
            {"板单价", "95"}, {"边框单价", "30"}, {"其它费用", "500"}, {"报价", "2800"}};
        for (const auto& [name, text] : inputs) {
            SendMessageW(hwnd(name), WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>(text::to_wide(text).c_str()));
        }
    }
    // A key pressed as the keyboard queues it, with its scan code, so the loop's translation
    // makes a character of it.
    void key(WPARAM virtual_key) {
        const UINT scan = MapVirtualKeyW(static_cast<UINT>(virtual_key), MAPVK_VK_TO_VSC);
        PostMessageW(GetFocus(), WM_KEYDOWN, virtual_key, static_cast<LPARAM>(1 | (scan << 16)));
        backend.pump();
    }
    Point centre_of(HWND control) {
        RECT rect{};
        GetWindowRect(control, &rect);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // A right-click at a screen point, sent where the system sends it: to the window that
    // WindowFromPoint's hit test picks (labels and group boxes let the mouse through).
    void right_click(Point screen) {
        HWND under = WindowFromPoint({screen.x, screen.y});
        POINT inside{screen.x, screen.y};
        ScreenToClient(under, &inside);
        const LPARAM where = MAKELPARAM(inside.x, inside.y);
        PostMessageW(under, WM_RBUTTONDOWN, MK_RBUTTON, where);
        PostMessageW(under, WM_RBUTTONUP, 0, where);
        backend.pump();
    }
    void click(std::string_view button) {
        SendMessageW(hwnd(button), BM_CLICK, 0, 0);
        backend.pump();
    }
    void type(HWND control, std::wstring_view text) {
        for (wchar_t c : text) {
            PostMessageW(control, WM_CHAR, c, 0);
        }
        backend.pump();
    }
    // The messages a double-click queues: the second press comes as a double-click only to a
    // window whose class asks for them.
    void double_click(HWND control, POINT at) {
        const LPARAM where = MAKELPARAM(at.x, at.y);
        const bool takes_double_clicks = GetClassLongPtrW(control, GCL_STYLE) & CS_DBLCLKS;
        PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(control, WM_LBUTTONUP, 0, where);
        PostMessageW(control, takes_double_clicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON,
                     where);
        PostMessageW(control, WM_LBUTTONUP, 0, where);
        backend.pump();
    }

    const std::wstring settings_file = temporary_path(L"pxs");
    const std::unique_ptr<settings::SettingsFile> settings_on_disk =
        settings::settings_file_at(settings_file);
    settings::Store store{*settings_on_disk};
    Win32Backend backend{GetModuleHandleW(nullptr)};
    Toolkit toolkit{backend};
    CountingHandlers handlers;
    launch::fake::FakeBrowserServices browsers;
    MainWindow window{toolkit, store, handlers, handlers, browsers};
};

TEST_F(Win32Window, HasItsTitleOuterSizeToolFrameAndTaskbarButton) {
    RECT outer{};
    GetWindowRect(backend.window(), &outer);
    EXPECT_EQ(outer.right - outer.left, 916);
    EXPECT_EQ(outer.bottom - outer.top, 491);
    EXPECT_EQ(text_of(backend.window()), "Quillorn Pixtallo V2010.05.29");
    const auto ex_style = GetWindowLongPtrW(backend.window(), GWL_EXSTYLE);
    EXPECT_TRUE(ex_style & WS_EX_TOOLWINDOW);  // the narrow title bar
    EXPECT_TRUE(ex_style & WS_EX_APPWINDOW);   // yet on the taskbar and in Alt+Tab
    EXPECT_FALSE(GetWindowLongPtrW(backend.window(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_NE(SendMessageW(backend.window(), WM_GETICON, ICON_BIG, 0), 0);
    // The client area is what the frame leaves: the same on Windows and Wine for these metrics.
    const Size client = toolkit.client_size();
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(backend.window(), GWL_STYLE)),
                       FALSE, static_cast<DWORD>(ex_style));
    EXPECT_EQ(frame.right - frame.left, 916);
    EXPECT_EQ(frame.bottom - frame.top, 491);
    // The link strip was built before the window was shown, and runs.
    EXPECT_EQ(toolkit.geometry(control_id("简单超文本框1")).width, 792);
    EXPECT_EQ(toolkit.timer_interval(control_id("时钟1")), 180);
    EXPECT_EQ(GetFocus(), hwnd("按钮1"));
}

// The primary screen the window is centred on is the one the system measures.
TEST_F(Win32Window, OpensCentredOnThePrimaryScreen) {
    RECT outer{};
    GetWindowRect(backend.window(), &outer);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - 916) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - 491) / 2);
}

TEST_F(Win32Window, EveryControlMatchesTheLayout) {
    for (const ControlLayout& layout : controls()) {
        if (layout.kind == Kind::Timer) {
            EXPECT_EQ(toolkit.geometry(layout.id), layout.rect) << layout.name;
            continue;
        }
        SCOPED_TRACE(std::string(layout.name));
        HWND handle = hwnd(layout.name);
        if (layout.name == "简单超文本框1") {
            // Built and moving by now: its width from the links, 20 above the bottom.
            const Rect strip = toolkit.geometry(layout.id);
            EXPECT_EQ(strip.width, 792);
            EXPECT_EQ(strip.top, toolkit.client_size().height - 20);
        } else if (layout.name == "标签27") {
            // As wide as its text in the system's font, its right edge by the total's box.
            const int width =
                std::max(layout.rect.width, toolkit.text_width(layout.text, *layout.font));
            EXPECT_EQ(toolkit.geometry(layout.id), (Rect{824 - width, 121, width, 24}));
        } else if (layout.name == "按钮10") {
            // Ends clear of the frame of 分组框1 (right edge 903), which the layout puts it on.
            EXPECT_EQ(toolkit.geometry(layout.id), (Rect{768, 184, 903 - 3 - 768, 32}));
        } else {
            EXPECT_EQ(toolkit.geometry(layout.id), layout.rect);
        }
        EXPECT_EQ(GetParent(handle), layout.parent == window_id
                                         ? backend.window()
                                         : hwnd(ui::control(layout.parent).name));
        EXPECT_TRUE(IsWindowVisible(handle));
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        if (layout.kind != Kind::PicBox && layout.kind != Kind::SimpleHtml) {
            const FontStyle want = layout.font.value_or(FontStyle{12, false});
            EXPECT_EQ(font.lfHeight, -want.pixel_size);
            EXPECT_EQ(font.lfWeight, want.bold ? FW_BOLD : FW_NORMAL);
            EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
            EXPECT_EQ(std::wstring(font.lfFaceName), L"SimSun");
        }
        if (layout.kind == Kind::Label || layout.kind == Kind::Button ||
            layout.kind == Kind::GroupBox) {
            EXPECT_EQ(text_of(handle), layout.text);
        }
    }
}

TEST_F(Win32Window, TypingTheWorkedExampleAndClickingTheFirstPreset) {
    set_request("5.2", "2.1");
    SendMessageW(hwnd("按钮1"), BM_CLICK, 0, 0);
    backend.pump();
    std::vector<std::string> shown;
    for (engine::Field field : engine::result_fields) {
        shown.push_back(text_of(hwnd(engine::field_name(field))));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"16", "13", "5.2", "2.16", "11.232", "26", "208",
                                               "5.12", "2.08", "24142", "31449.6"}));
}

// Longer than the box: shown whole in a smaller font, with the whole text in the tooltip, from
// its first digit even after typing had scrolled the box to its end.
TEST_F(Win32Window, ALongResultIsShownWholeInASmallerFont) {
    set_request("40", "10.5");
    HWND total = hwnd("总价");
    SetFocus(total);
    type(total, L"88888888888888888888");
    SendMessageW(hwnd(engine::find_preset("3.75-3590")->button), BM_CLICK, 0, 0);
    backend.pump();
    EXPECT_EQ(text_of(total), "1179362.3856");
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(total, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_GT(font.lfHeight, -12);  // smaller than its own 12 px
    EXPECT_LE(font.lfHeight, -min_result_pixel_size);
    RECT box{};
    GetClientRect(total, &box);
    const auto x_of = [&](int index) {
        return static_cast<short>(
            LOWORD(SendMessageW(total, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0)));
    };
    EXPECT_GE(x_of(0), 0);
    EXPECT_LT(x_of(11), box.right);  // the last digit is shown too
    EXPECT_EQ(backend.tooltip(control_id("总价")), L"1179362.3856");
    // A result that fits keeps its own font and has no tooltip.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd("板长"), WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_EQ(backend.tooltip(control_id("板长")), L"");
}

// 标签5 reaches under the left border of 板长, which lies above it: the label's painting is
// clipped there, so its background never covers the border.
TEST_F(Win32Window, ALabelNeverPaintsOverTheEditBoxAboveIt) {
    HWND label = hwnd("标签5");
    RECT edit{};
    GetWindowRect(hwnd("板长"), &edit);
    POINT under{edit.left + 1, edit.top + 8};
    ScreenToClient(label, &under);
    ASSERT_GT(under.x, 0);
    HDC dc = GetDC(label);
    EXPECT_FALSE(PtVisible(dc, under.x, under.y));
    EXPECT_TRUE(PtVisible(dc, 2, 2));
    ReleaseDC(label, dc);
}

// Labels and group boxes let the mouse through to the window: the tips of the total's label and
// of the results' group box are found where the window has the pointer.
TEST_F(Win32Window, TheQuoteMenusHintShowsOverTheTotalsLabelAndTheResultsGroupBox) {
    const std::wstring hint = L"右键或 Ctrl+P：生成报价单";
    const Rect label = backend.geometry(control_id("标签27"));
    const Rect group = backend.geometry(control_id("分组框1"));
    EXPECT_EQ(backend.tooltip_at({label.left + 4, label.top + label.height / 2}), hint);
    EXPECT_EQ(backend.tooltip_at({group.left + 4, group.top + group.height - 4}), hint);
    EXPECT_EQ(backend.tooltip_at({group.left - 4, group.top + 4}), L"");
}

// The user's edits are reported, the program's writes are not; an edited input greys the
// results until a preset runs again.
TEST_F(Win32Window, AnEditedInputGreysTheResultsUntilAPresetRuns) {
    const auto text_colour = [&](const char* name) {
        HDC dc = CreateCompatibleDC(nullptr);
        SendMessageW(GetParent(hwnd(name)), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(hwnd(name)));
        const COLORREF colour = GetTextColor(dc);
        DeleteDC(dc);
        return colour;
    };
    set_request("5.2", "2.1");
    click("按钮1");
    EXPECT_EQ(text_colour("成本"), RGB(255, 0, 0));
    toolkit.set_text(control_id("报价"), "3000");
    EXPECT_EQ(text_colour("成本"), RGB(255, 0, 0));
    SetFocus(hwnd("报价"));
    type(hwnd("报价"), L"1");
    EXPECT_EQ(text_colour("成本"), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(text_colour("总价"), GetSysColor(COLOR_GRAYTEXT));
    click("按钮1");
    EXPECT_EQ(text_colour("成本"), RGB(255, 0, 0));
    EXPECT_EQ(text_colour("总价"), RGB(0, 0, 0));

    Recorder recorder;
    backend.set_event_sink(recorder);
    toolkit.set_text(control_id("长"), "9");
    EXPECT_EQ(recorder.edits, std::vector<ControlId>{});
    type(hwnd("长"), L"1");
    EXPECT_EQ(recorder.edits, std::vector<ControlId>{control_id("长")});
}

// A press and release already past when the press is handled (a quick click, a tap) start no
// move loop, which would wait for another release with the window following the pointer.
TEST_F(Win32Window, AQuickClickOnALabelStartsNoMoveLoop) {
    static int move_loops = 0;
    static WNDPROC window_procedure = nullptr;
    window_procedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        backend.window(), GWLP_WNDPROC,
        reinterpret_cast<LONG_PTR>(+[](HWND handle, UINT message, WPARAM w, LPARAM l) {
            if (message == WM_ENTERSIZEMOVE) {
                ++move_loops;
            }
            return CallWindowProcW(window_procedure, handle, message, w, l);
        })));
    ASSERT_GE(GetAsyncKeyState(VK_LBUTTON), 0);  // no button is down
    const LPARAM at = MAKELPARAM(4, 4);
    PostMessageW(hwnd("标签21"), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(hwnd("标签21"), WM_LBUTTONUP, 0, at);
    backend.pump();
    SetWindowLongPtrW(backend.window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(window_procedure));
    EXPECT_EQ(move_loops, 0);
}

// Ctrl+A selects the whole text, so the next key replaces it, as on other desktops.
TEST_F(Win32Window, CtrlASelectsAnEditBoxsWholeText) {
    HWND width = hwnd("长");
    SetFocus(width);
    toolkit.set_text(control_id("长"), "123");
    SendMessageW(width, EM_SETSEL, 3, 3);
    {
        const HeldKeys ctrl{VK_CONTROL};
        key('A');
    }
    key('9');
    EXPECT_EQ(text_of(width), "9");
}

// Switching away and back by the title bar puts the keys where they were going.
TEST_F(Win32Window, ActivationGivesTheFocusBackToTheControlThatHadIt) {
    HWND width = hwnd("长");
    SetFocus(width);  // as a click into it does
    type(width, L"5");
    HWND other =
        CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                        200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    backend.pump();
    ASSERT_EQ(GetActiveWindow(), other);
    EXPECT_NE(GetFocus(), width);
    SetActiveWindow(backend.window());
    backend.pump();
    EXPECT_EQ(GetFocus(), width);
    type(GetFocus(), L"6");
    EXPECT_EQ(text_of(width), "56");
    DestroyWindow(other);
}

TEST_F(Win32Window, DoubleClickIsTwoPressesOnTheBannerAndOnALink) {
    double_click(hwnd("图片框1"), {100, 30});
    EXPECT_EQ(handlers.web_page_opens, 2);
    const ControlId strip = control_id("简单超文本框1");
    toolkit.set_timer_interval(control_id("时钟2"), 0);
    toolkit.set_timer_interval(control_id("时钟1"), 0);
    toolkit.set_left(strip, 0);
    const RECT qq = object_of<HypertextWindow>(hwnd("简单超文本框1"))->link_rect(4);  // link 5
    double_click(hwnd("简单超文本框1"), {(qq.left + qq.right) / 2, (qq.top + qq.bottom) / 2});
    const std::string address = "tencent://message/?uin=800012345&Site=pixtallo&Menu=yes";
    EXPECT_EQ(handlers.opened_links, (std::vector<std::string>{address, address}));
}

// An edit box's class takes double-clicks; its second press is reported as a press.
TEST_F(Win32Window, EverySecondPressOfADoubleClickIsReportedAsAPress) {
    Recorder recorder;
    backend.set_event_sink(recorder);
    for (const char* name : {"长", "按钮1", "图片框1"}) {
        recorder.presses.clear();
        double_click(hwnd(name), {3, 3});
        EXPECT_EQ(recorder.presses, std::vector<ControlId>(2, control_id(name))) << name;
    }
}

TEST_F(Win32Window, GeometryIsCutToTheToolkitsLimits) {
    const ControlId strip = control_id("简单超文本框1");
    toolkit.set_left(strip, 5'000'000'000);
    toolkit.set_width(strip, -3);
    EXPECT_EQ(toolkit.geometry(strip).left, 32627);
    EXPECT_EQ(toolkit.geometry(strip).width, 0);
    toolkit.set_left(strip, -40000);
    EXPECT_EQ(toolkit.geometry(strip).left, -32627);
}

// 时钟1 moves the link strip five pixels a tick; 时钟2, which would set it back to 180, rests.
TEST_F(Win32Window, TimerTicksOnlyWhileItsIntervalIsAboveZero) {
    const ControlId strip = control_id("简单超文本框1");
    const auto ticks_since = [&](int left) { return (left - toolkit.geometry(strip).left) / 5; };
    toolkit.set_timer_interval(control_id("时钟2"), 0);
    toolkit.set_timer_interval(control_id("时钟1"), 20);
    const int start_left = toolkit.geometry(strip).left;
    const DWORD start = GetTickCount();
    while (ticks_since(start_left) < 3 && GetTickCount() - start < 5000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        backend.pump();
    }
    EXPECT_GE(ticks_since(start_left), 3);
    toolkit.set_timer_interval(control_id("时钟1"), 0);
    backend.pump();
    const int stopped_at = toolkit.geometry(strip).left;
    Sleep(100);
    backend.pump();
    EXPECT_EQ(toolkit.geometry(strip).left, stopped_at);
}

// The ticker ticks from the message loop with the time since its start, and can be stopped from
// its own tick. The wait cursor covers the controls too: they pass WM_SETCURSOR up first.
TEST_F(Win32Window, TheTickerTicksUntilStoppedAndTheWaitCursorCoversTheControls) {
    std::vector<std::chrono::milliseconds> ticks;
    toolkit.start_ticker(10, [&](std::chrono::milliseconds since_start) {
        ticks.push_back(since_start);
        if (ticks.size() == 3) {
            toolkit.stop_ticker();
        }
    });
    const DWORD start = GetTickCount();
    while (ticks.size() < 3 && GetTickCount() - start < 5000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        backend.pump();
    }
    ASSERT_EQ(ticks.size(), 3u);
    Sleep(100);
    backend.pump();
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_LT(ticks[0], ticks[2]);

    HWND width = hwnd("长");
    const auto pointer_over_width = [&] {
        SendMessageW(width, WM_SETCURSOR, reinterpret_cast<WPARAM>(width),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    toolkit.set_busy_cursor(true);
    EXPECT_EQ(pointer_over_width(), LoadCursorW(nullptr, IDC_WAIT));
    toolkit.set_busy_cursor(false);
    EXPECT_EQ(pointer_over_width(), LoadCursorW(nullptr, IDC_IBEAM));
}

TEST_F(Win32Window, TabGoesRoundTheRing) {
    for (std::size_t i = 1; i <= tab_ring().size(); ++i) {
        key(VK_TAB);
        EXPECT_EQ(GetFocus(), backend.control_window(tab_ring()[i % tab_ring().size()])) << i;
    }
}

TEST_F(Win32Window, EnterDoesNotQuoteAndEscapeCloses) {
    SendMessageW(hwnd("长"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"5.2"));
    key(VK_RETURN);
    key(VK_F1);
    EXPECT_EQ(text_of(hwnd("板长")), "");
    EXPECT_FALSE(backend.closed());
    key(VK_ESCAPE);
    EXPECT_TRUE(backend.closed());
}

// Labels and group boxes let the mouse through to what lies under them, so the press arrives at
// their parent; the control under the pointer is named all the same, once.
TEST_F(Win32Window, ARightClickAsksOnceForTheControlUnderThePointer) {
    Recorder recorder;
    backend.set_event_sink(recorder);
    RECT group{};
    GetWindowRect(hwnd("分组框1"), &group);
    POINT background{3, 3};
    ClientToScreen(backend.window(), &background);
    const std::pair<ControlId, Point> cases[] = {
        {control_id("标签1"), centre_of(hwnd("标签1"))},    // in a group box
        {control_id("标签27"), centre_of(hwnd("标签27"))},  // on the window
        {control_id("分组框1"), {group.left + 3, (group.top + group.bottom) / 2}},
        {control_id("按钮1"), centre_of(hwnd("按钮1"))},
        {control_id("图片框1"), centre_of(hwnd("图片框1"))},
        {control_id("长"), centre_of(hwnd("长"))},
        {window_id, {background.x, background.y}},
    };
    for (const auto& [target, screen] : cases) {
        recorder.menu_requests.clear();
        right_click(screen);
        EXPECT_EQ(recorder.menu_requests, (std::vector<MenuRequest>{{target, screen}}));
    }
    EXPECT_EQ(recorder.presses, std::vector<ControlId>{});  // no left press on the way
}

// The edit menu is the edit box's own; it opens only when the window opened none.
TEST_F(Win32Window, AnEditBoxKeepsItsEditMenuWhenTheWindowOpensNone) {
    Recorder recorder;
    backend.set_event_sink(recorder);
    ModalUser user;
    recorder.opens_menu = true;
    right_click(centre_of(hwnd("长")));
    EXPECT_EQ(user.menus.size(), 0u);
    recorder.opens_menu = false;
    right_click(centre_of(hwnd("长")));
    ASSERT_EQ(user.menus.size(), 1u);
    EXPECT_GE(user.menus[0].size(), 4u);  // undo, cut, copy, paste, ...
    EXPECT_EQ(recorder.menu_requests.size(), 2u);
}

// Shift+F10 asks for the menu of the control with the focus, at its centre.
TEST_F(Win32Window, ShiftF10AsksForTheFocusedControlsMenuAtItsCentre) {
    Recorder recorder;
    backend.set_event_sink(recorder);
    for (const char* name : {"按钮1", "长"}) {
        recorder.menu_requests.clear();
        SetFocus(hwnd(name));
        const HeldKeys shift{VK_SHIFT};
        PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_F10, 1);
        backend.pump();
        EXPECT_EQ(recorder.menu_requests,
                  (std::vector<MenuRequest>{{control_id(name), std::nullopt}}))
            << name;
        EXPECT_EQ(toolkit.context_menu_point(control_id(name), std::nullopt),
                  centre_of(hwnd(name)))
            << name;
    }
}

TEST_F(Win32Window, PopupMenuShowsShortcutsGrayedItemsAndSeparatorsAndGivesTheChoice) {
    const MenuItem items[] = {
        {"复制报价文字", "Ctrl+Shift+C", true, false},
        {"生成客户报价单…", "Ctrl+P", false, false},
        {"打开报价单文件夹", "", true, true},
        {"清除记住的单价", "", false, true},
    };
    const std::vector<std::string> shown = {
        "复制报价文字\tCtrl+Shift+C", "(off) 生成客户报价单…\tCtrl+P", "-", "打开报价单文件夹", "-",
        "(off) 清除记住的单价",
    };
    const Point at = centre_of(backend.window());
    struct Case {
        std::string choose;
        std::optional<std::size_t> result;
    };
    const Case cases[] = {
        {"复制报价文字", 0},
        {"打开报价单文件夹", 2},  // past a grayed item and a separator
        {"", std::nullopt},       // dismissed
    };
    for (const Case& c : cases) {
        ModalUser user(c.choose);
        EXPECT_EQ(toolkit.popup_menu(at, items), c.result) << c.choose;
        EXPECT_EQ(user.menus, std::vector<std::vector<std::string>>{shown});
    }
}

// Line breaks become CRLF, as Windows' text has them; every character arrives.
TEST_F(Win32Window, ClipboardTakesTheTextWithWindowsLineEnds) {
    ASSERT_TRUE(toolkit.set_clipboard_text("P10 4090边框\n总价：31,449.60 元\r\n大写：叁万𠀀\n"));
    EXPECT_EQ(clipboard_text(), L"P10 4090边框\r\n总价：31,449.60 元\r\n大写：叁万𠀀\r\n");
    ASSERT_TRUE(toolkit.set_clipboard_text(""));
    EXPECT_EQ(clipboard_text(), L"");
}

TEST_F(Win32Window, AWarningIsAModalBoxOverTheWindowWithAShortTitle) {
    ModalUser user;
    toolkit.show_warning("无法写入文件 C:\\报价单.html：拒绝访问。");
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].first, "Pixtallo");
    EXPECT_EQ(user.boxes[0].second, "无法写入文件 C:\\报价单.html：拒绝访问。");
    EXPECT_EQ(user.box_owners[0], backend.window());
}

// Keys arrive as the window's rules read them; the shortcuts' letters with the modifiers held at
// the time.
TEST_F(Win32Window, LetterKeysArriveWithTheirModifiers) {
    Recorder recorder;
    backend.set_event_sink(recorder);
    struct Case {
        WPARAM key;
        std::initializer_list<int> held;
        std::string reported;
    };
    const Case cases[] = {
        {'P', {VK_CONTROL}, "Ctrl+P"},
        {'P', {}, "P"},
        {'P', {VK_CONTROL, VK_SHIFT}, "Ctrl+Shift+P"},
        {'K', {VK_CONTROL}, "Ctrl+K"},
        {'H', {VK_CONTROL}, "Ctrl+H"},
        {'O', {VK_CONTROL}, "Ctrl+O"},
        {'O', {}, "O"},
        {VK_RETURN, {VK_CONTROL}, "Ctrl+Enter"},
        {'C', {VK_CONTROL, VK_SHIFT}, "Ctrl+Shift+C"},
        {'C', {VK_CONTROL}, "Ctrl+C"},
        {'Q', {VK_CONTROL}, "Ctrl+Other"},
        {VK_ESCAPE, {VK_SHIFT}, "Shift+Escape"},
    };
    SetFocus(hwnd("长"));
    for (const Case& c : cases) {
        recorder.keys.clear();
        const HeldKeys held(c.held);
        key(c.key);
        EXPECT_EQ(recorder.keys, std::vector<std::string>{c.reported});
    }
}

// The window takes Ctrl+P (it beeps with no preset clicked yet); a plain p is typed as ever.
TEST_F(Win32Window, CtrlPIsTakenWhileAPlainPIsTyped) {
    HWND width = hwnd("长");
    SetFocus(width);
    key('P');
    {
        const HeldKeys ctrl{VK_CONTROL};
        key('P');
    }
    {
        const HeldKeys shift{VK_SHIFT};
        key('P');
    }
    EXPECT_EQ(text_of(width), "pP");
}

TEST_F(Win32Window, SettingsRoundTripThroughTheFileForAnotherStore) {
    const std::pair<std::string, std::string> settings[] = {
        {"prices/card", "1500"},
        {"prices/other", "安装费 500 元"},
        {"note", "第一行\n第二行\r\n\\ 反斜杠 = 等号 ; 不是注释"},
        {"a=b", " 前后空格 "},
        {";key", ""},
        {"[key]", "[value]"},
    };
    for (const auto& [key, value] : settings) {
        ASSERT_TRUE(save_setting(store, key, value)) << key;
    }
    ASSERT_TRUE(save_setting(store, "prices/card", "1600"));  // replaced in place
    ASSERT_TRUE(save_setting(store, "[key]", std::nullopt));
    const auto other_file = settings::settings_file_at(settings_file);
    const settings::Store other(*other_file);
    EXPECT_EQ(other.read("prices/card"), "1600");
    for (std::size_t i = 1; i + 1 < std::size(settings); ++i) {
        EXPECT_EQ(other.read(settings[i].first), settings[i].second) << settings[i].first;
    }
    EXPECT_EQ(other.read("[key]"), std::nullopt);
    EXPECT_EQ(other.read("prices"), std::nullopt);
}

// The settings folder is made at the first write; nothing is stored where the system names no
// folder.
TEST(Win32Settings, TheFolderIsMadeAtTheFirstWrite) {
    const std::wstring folder = temporary_path(L"pxd");
    const std::wstring file = folder + L"\\设置.ini";
    {
        const auto on_disk = settings::settings_file_at(file);
        settings::Store store(*on_disk);
        EXPECT_EQ(store.read("k"), std::nullopt);
        ASSERT_TRUE(save_setting(store, "k", "值"));
        EXPECT_EQ(store.read("k"), "值");
    }
    DeleteFileW(file.c_str());
    DeleteFileW((file + L".lock").c_str());
    RemoveDirectoryW(folder.c_str());
    settings::NoSettingsFile no_file;
    settings::Store nowhere(no_file);
    EXPECT_FALSE(save_setting(nowhere, "k", "v"));
    EXPECT_EQ(nowhere.read("k"), std::nullopt);
}

// A settings file that is there but cannot be read is never written over, and a write that
// cannot be finished leaves the old file as it was.
TEST(Win32Settings, AFailedWriteLeavesTheEarlierSettings) {
    const std::wstring file = temporary_path(L"pxs");
    const auto on_disk = settings::settings_file_at(file);
    settings::Store store(*on_disk);
    ASSERT_TRUE(save_setting(store, "prices/card", "1500"));
    {
        HANDLE locked = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(locked, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(save_setting(store, "prices/card", "1600"));
        CloseHandle(locked);
    }
    const std::wstring beside = file + L".new";
    ASSERT_TRUE(CreateDirectoryW(beside.c_str(), nullptr));  // the new file cannot be made
    EXPECT_FALSE(save_setting(store, "prices/other", "500"));
    RemoveDirectoryW(beside.c_str());
    EXPECT_EQ(store.read("prices/card"), "1500");
    EXPECT_EQ(store.read("prices/other"), std::nullopt);
    DeleteFileW(file.c_str());
    DeleteFileW((file + L".lock").c_str());
}

// The program's own window, launchers, quote history and Windows services, with its documents and
// settings in temporary places.
class Win32QuoteWindow : public testing::Test {
  protected:
    static void SetUpTestSuite() { OleInitialize(nullptr); }

    Win32QuoteWindow() { open(window); }
    ~Win32QuoteWindow() override {
        DeleteFileW(settings_file.c_str());
        DeleteFileW((settings_file + L".lock").c_str());
    }

    void open(MainWindow& opened) {
        opened.open();
        backend.pump();
    }
    HWND hwnd(std::string_view name) { return backend.control_window(control_id(name)); }
    std::string text_of(std::string_view name) {
        wchar_t buffer[256] = {};
        GetWindowTextW(hwnd(name), buffer, 256);
        return text::from_wide(buffer);
    }
    void set_text(std::string_view name, const char* text) {
        SendMessageW(hwnd(name), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(text::to_wide(text).c_str()));
    }
    // A right-click on a label, which lets the mouse through to the group box under it.
    void right_click_label() {
        RECT label{};
        GetWindowRect(hwnd("标签1"), &label);
        POINT at{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        HWND under = WindowFromPoint(at);
        ScreenToClient(under, &at);
        PostMessageW(under, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
        PostMessageW(under, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        backend.pump();
    }
    void set_worked_example() {
        const std::pair<const char*, const char*> inputs[] = {
            {"长", "5.2"},    {"高", "2.1"},      {"控制卡", "1500"},  {"电源单价", "75"},
            {"板单价", "95"}, {"边框单价", "30"}, {"其它费用", "500"}, {"报价", "2800"}};
        for (const auto& [name, text] : inputs) {
            set_text(name, text);
        }
    }

    const std::wstring settings_file = temporary_path(L"pxs");
    const std::unique_ptr<settings::SettingsFile> settings_on_disk =
        settings::settings_file_at(settings_file);
    settings::Store store{*settings_on_disk};
    Win32Backend backend{GetModuleHandleW(nullptr)};
    Toolkit toolkit{backend};
    tests::ScratchDocuments documents;
    app::window::DesktopLaunchers launchers{documents};
    launch::fake::FakeBrowserServices browsers;
    app::window::DesktopQuoteHistory history{documents, browsers};
    MainWindow window{toolkit, store, launchers, history, browsers};
};

TEST_F(Win32QuoteWindow, BeforeAnyPresetTheMenuOffersOnlyTheFolderAndRemembering) {
    ModalUser user;
    right_click_label();
    EXPECT_EQ(user.menus, (std::vector<std::vector<std::string>>{{
                              "(off) 复制报价文字\tCtrl+Shift+C",
                              "(off) 生成客户报价单…\tCtrl+P",
                              "(off) 生成成本明细…",
                              "(off) 保存为 PDF…\tCtrl+Shift+P",
                              "(off) 保存为图片…",
                              "-",
                              "(off) 加入报价单\tCtrl+Enter",
                              "(off) 清空报价单…",
                              "-",
                              "其他产品报价…\tCtrl+K",
                              "我的产品…",
                              "-",
                              "报价记录…\tCtrl+H",
                              "打开报价单…\tCtrl+O",
                              "打开报价单文件夹",
                              "报价单设置…",
                              "-",
                              "记住当前单价",
                              "(off) 清除记住的单价",
                          }}));
}

// A cell of a list view's row.
std::string list_cell(HWND list, int row, int column) {
    wchar_t buffer[256] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = 256;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text::from_wide(buffer);
}

// 我的产品… lists the products; 修改… on the row selected opens its form over the list, 类型 a
// drop-down list; OK shows the change in the row and keeps it; 关闭 closes the list.
TEST_F(Win32QuoteWindow, MyProductsChangesAProductOverTheList) {
    ModalUser user("我的产品…");
    user.form_typing = {{9, L"160"}};  // 单价(元)
    HWND list_dialog = nullptr;
    int rows = 0;
    std::string columns;
    std::string price_after;
    int step = 0;
    user.in_list = [&](HWND dialog) {
        HWND list = GetDlgItem(dialog, list_view_id);
        if (step == 0) {
            list_dialog = dialog;
            rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
            HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
            columns = std::to_string(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
            LVITEMW select{};
            select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            select.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&select));
            PostMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(list_button_id(0)), 0);  // 修改…
        } else if (step == 1) {
            price_after = list_cell(list, 2, 7);
            PostMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(list_button_id(3)), 0);  // 关闭
        }
        ++step;
    };
    right_click_label();
    EXPECT_EQ(rows, static_cast<int>(engine::starter_catalogue().size()));
    EXPECT_EQ(columns, "8");
    ASSERT_EQ(user.form_fields.size(), 1u);
    EXPECT_EQ(user.form_fields[0][0], "P2.5 单元板 320×160");
    EXPECT_EQ(user.form_fields[0][1], "单元板");  // the drop-down list's choice
    ASSERT_EQ(user.box_owners.size(), 1u);
    EXPECT_EQ(user.box_owners[0], list_dialog);
    EXPECT_EQ(price_after, "160");
    EXPECT_EQ(store.read("products/3_price"), std::optional<std::string>("160"));
    EXPECT_EQ(step, 2);
}

// The worked example quoted with 按钮1, then the menu's copy and Ctrl+P: the summary on the
// clipboard, the customer sheet written into the documents' Pixtallo folder and handed to the
// opener.
TEST_F(Win32QuoteWindow, CopyingTheQuoteAndCtrlPWritingTheSheet) {
    set_worked_example();
    SendMessageW(hwnd("按钮1"), BM_CLICK, 0, 0);
    backend.pump();
    {
        ModalUser user("复制报价文字");
        right_click_label();
        ASSERT_EQ(user.menus.size(), 1u);
        EXPECT_EQ(user.menus[0][0], "复制报价文字\tCtrl+Shift+C");
        EXPECT_EQ(user.boxes.size(), 0u);
    }
    const std::wstring copied = clipboard_text();
    EXPECT_TRUE(copied.starts_with(L"P10 4090边框\r\n")) << text::from_wide(copied);
    EXPECT_NE(copied.find(L"总价：31,449.60 元\r\n"), std::wstring::npos);

    ASSERT_TRUE(save_setting(store, "profile/company", "星辉光电"));  // no question about it
    ModalUser user;  // the buyer's form is filled in; a warning would be noted and closed
    user.form_typing = {{0, L"甲公司"}, {4, L"13"}, {5, L"安装调试费"}, {9, L"3000"}};
    SetFocus(hwnd("长"));
    {
        const HeldKeys ctrl{VK_CONTROL};
        const UINT scan = MapVirtualKeyW('P', MAPVK_VK_TO_VSC);
        PostMessageW(GetFocus(), WM_KEYDOWN, 'P', static_cast<LPARAM>(1 | (scan << 16)));
        backend.pump();
    }
    ASSERT_EQ(user.boxes.size(), 1u);  // the form, and no warning
    EXPECT_EQ(user.boxes[0].first, "报价单：客户与附加项目");
    EXPECT_NE(user.boxes[0].second.find("税率(%)"), std::string::npos);
    EXPECT_EQ(text_of("长"), "5.2");
    ASSERT_EQ(documents.opened.size(), 1u);
    const std::string path = documents.opened[0];
    const std::string folder = documents.documents_folder() + "\\Pixtallo\\";
    const std::string_view prefix =
        pixtallo::documents::sheet_file_prefix(pixtallo::documents::SheetKind::Customer);
    EXPECT_TRUE(path.starts_with(folder + std::string(prefix))) << path;
    EXPECT_TRUE(path.ends_with("-甲公司.html")) << path;
    const std::string bytes = file_bytes(text::to_wide(path));
    EXPECT_NE(bytes.find(">甲公司<"), std::string::npos) << path;
    // (31449.60 + 3000) x 1.13 = 38928.05, rounded up at the fen from 38928.048.
    EXPECT_NE(bytes.find("叁万捌仟玖佰贰拾捌元零伍分"), std::string::npos) << path;
    // Its row in the quote log, which 报价记录… then shows.
    const std::string log = folder + "报价记录.csv";
    const std::string rows = file_bytes(text::to_wide(log));
    EXPECT_TRUE(rows.starts_with("\xEF\xBB\xBF编号,时间,类别,")) << rows;
    EXPECT_NE(rows.find(",报价单,甲公司,,,,P10 4090边框,5.2,2.1,5.2,2.16,11.232,2800,31449.60,"
                        "3000.00,34449.60,13%,38928.05,"),
              std::string::npos)
        << rows;
    EXPECT_NE(rows.find("," + path.substr(folder.size()) + ",\r\n"), std::string::npos) << rows;
    // 报价记录… shows the row: the search box finds it by its customer, and 打开 opens the sheet.
    ModalUser browsing("报价记录…");
    int none = -1;
    int found = -1;
    std::string customer;
    browsing.in_list = [&](HWND dialog) {
        if (found >= 0) {
            return;
        }
        HWND list = GetDlgItem(dialog, list_view_id);
        HWND search = GetDlgItem(dialog, list_search_id);
        SetWindowTextW(search, L"没有这个客户");
        none = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        SetWindowTextW(search, L"甲公司");
        found = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        customer = list_cell(list, 0, 3);
        PostMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(list_button_id(0)), 0);  // 打开
        PostMessageW(dialog, WM_COMMAND, static_cast<WPARAM>(list_button_id(4)), 0);  // 关闭
    };
    right_click_label();
    EXPECT_EQ(browsing.boxes.size(), 0u);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(customer, "甲公司");
    ASSERT_EQ(documents.opened.size(), 2u);
    EXPECT_EQ(documents.opened[1], path);
}

// OK on faulty entries keeps the form open with every problem listed and the focus on the first
// field named; the labels are as wide as their text ("税率(%)" whole).
TEST_F(Win32QuoteWindow, ARefusedFormListsEveryProblemAndStaysOpen) {
    set_worked_example();
    SendMessageW(hwnd("按钮1"), BM_CLICK, 0, 0);
    backend.pump();
    ASSERT_TRUE(save_setting(store, "profile/company", "星辉光电"));
    ModalUser user("生成客户报价单…");
    user.form_typing = {{4, L"十三"}, {5, L""}, {9, L"800"}};  // 明细1名称, 明细1单价
    right_click_label();
    ASSERT_EQ(user.form_problems.size(), 1u);
    EXPECT_EQ(user.form_problems[0],
              "税率“十三”不是 0 到 100 之间的数字（最多四位小数），如 13 或 1.5。\r\n"
              "明细1名称为空：请填写名称，或清空这一行。");
    EXPECT_EQ(user.focused_fields[0], std::optional<std::size_t>(4));
    EXPECT_TRUE(user.cut_labels.empty()) << user.cut_labels[0];
    EXPECT_TRUE(documents.opened.empty());
}

// The item lines are a grid under five headings, each cell an edit box named by the label just
// before it (as assistive tools read a name); typing goes into a cell, Tab goes along the row
// and on to the next, and Enter accepts: the lines reach the sheet. The form fits a 1024 x 768
// screen; on a screen, its picture is left in the build folder.
TEST_F(Win32QuoteWindow, TheItemLinesAreAGridFilledLikeASpreadsheet) {
    set_worked_example();
    SendMessageW(hwnd("按钮1"), BM_CLICK, 0, 0);
    backend.pump();
    ASSERT_TRUE(save_setting(store, "profile/company", "星辉光电"));
    ModalUser user("生成客户报价单…");
    const std::vector<std::vector<std::wstring>> lines = {
        {L"接收卡", L"A8s", L"26", L"张", L"85"},
        {L"视频处理器", L"VX600 4K", L"1", L"台", L"12500"},
        {L"屏体钢结构", L"镀锌方管 40×40", L"11.232", L"平方米", L"120.5"}};
    std::vector<std::string> headings;
    std::vector<std::string> misnamed;  // cells whose name is not "明细N..." just before them
    std::vector<std::string> visited;   // the cells' names in the order Tab reached them
    SIZE size{};
    const auto window_text = [](HWND control) {
        wchar_t buffer[256] = {};
        GetWindowTextW(control, buffer, 256);
        return text::from_wide(buffer);
    };
    const auto name_of = [&](HWND form, HWND box) {
        return window_text(GetDlgItem(
            form, form_label_id(static_cast<std::size_t>(GetDlgCtrlID(box) - form_field_id(0)))));
    };
    user.in_form = [&](HWND form) {
        for (std::size_t column = 0; HWND heading = GetDlgItem(form, form_heading_id(column));
             ++column) {
            headings.push_back(window_text(heading));
        }
        const char* columns[] = {"名称", "规格", "数量", "单位", "单价"};
        for (std::size_t i = 5; i < 65; ++i) {
            const std::string name =
                "明细" + std::to_string((i - 5) / 5 + 1) + columns[(i - 5) % 5];
            HWND box = GetDlgItem(form, form_field_id(i));
            if (box == nullptr || GetWindow(box, GW_HWNDPREV) != GetDlgItem(form, form_label_id(i)) ||
                name_of(form, box) != name) {
                misnamed.push_back(name);
            }
            SetWindowTextW(box, L"");
        }
        SetDlgItemTextW(form, form_field_id(4), L"13");
        SendMessageW(form, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(form, form_field_id(5))), TRUE);
        // The dialog manager's own keys, as its message loop hands them over.
        const auto key = [&](WPARAM virtual_key) {
            MSG message{GetFocus(), WM_KEYDOWN, virtual_key, 0, 0, {}};
            IsDialogMessageW(form, &message);
        };
        for (const auto& line : lines) {
            for (const std::wstring& text : line) {
                visited.push_back(name_of(form, GetFocus()));
                for (const wchar_t c : text) {
                    SendMessageW(GetFocus(), WM_CHAR, c, 0);
                }
                key(VK_TAB);
            }
        }
        visited.push_back(name_of(form, GetFocus()));
        RECT frame{};
        GetWindowRect(form, &frame);
        size = {frame.right - frame.left, frame.bottom - frame.top};
        save_picture(form, PIXTALLO_LINES_PICTURE);
        key(VK_RETURN);  // Enter accepts
        return true;
    };
    right_click_label();
    EXPECT_EQ(headings, (std::vector<std::string>{"名称", "规格", "数量", "单位", "单价"}));
    EXPECT_TRUE(misnamed.empty()) << misnamed.size() << " misnamed, the first " << misnamed[0];
    ASSERT_EQ(visited.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(visited.begin(), visited.begin() + 7),
              (std::vector<std::string>{"明细1名称", "明细1规格", "明细1数量", "明细1单位",
                                        "明细1单价", "明细2名称", "明细2规格"}));
    EXPECT_EQ(visited.back(), "明细4名称");
    EXPECT_TRUE(size.cx <= 1024 && size.cy <= 768) << size.cx << " x " << size.cy;
    ASSERT_EQ(documents.opened.size(), 1u);
    const std::string bytes = file_bytes(text::to_wide(documents.opened[0]));
    for (const char* shown : {"接收卡", "镀锌方管 40×40", "2,210.00", "12,500.00", "1,353.46"}) {
        EXPECT_NE(bytes.find(shown), std::string::npos) << shown;
    }
}

// In the profile's form Ctrl+A selects a field's whole text, so typing replaces the last entry;
// a term's box takes Enter as a new line and Ctrl+Enter as OK; the lines are kept in the settings.
TEST_F(Win32QuoteWindow, TheProfileFormSelectsAllAndTakesLinesInItsTerms) {
    ASSERT_TRUE(save_setting(store, "profile/company", "旧公司"));
    ModalUser user("报价单设置…");
    user.in_form = [](HWND form) {
        HWND company = GetDlgItem(form, form_field_id(0));
        SendMessageW(company, EM_SETSEL, 1, 1);
        SendMessageW(company, WM_CHAR, 0x01, 0);  // Ctrl+A
        SendMessageW(company, WM_CHAR, L'新', 0);
        HWND payment = GetDlgItem(form, form_field_id(11));
        EXPECT_NE(GetWindowLongPtrW(payment, GWL_STYLE) & ES_MULTILINE, 0);
        SetFocus(payment);
        for (const wchar_t c : std::wstring(L"预付\r余款")) {
            SendMessageW(payment, WM_CHAR, c, 0);  // Enter types a carriage return
        }
        const HeldKeys ctrl{VK_CONTROL};
        SendMessageW(payment, WM_KEYDOWN, VK_RETURN, 0);
        return true;
    };
    right_click_label();
    EXPECT_EQ(store.read("profile/company").value_or(""), "新");
    EXPECT_EQ(store.read("profile/payment").value_or(""), "预付\n余款");
    ModalUser again("报价单设置…");
    right_click_label();
    ASSERT_EQ(again.form_fields.size(), 1u);
    EXPECT_EQ(again.form_fields[0][11], "预付\r\n余款");  // shown as two lines
}

// A misread 控制卡 stops the copy with a question: Enter goes back to the field and copies
// nothing; 仍然生成 copies the quote as read.
TEST_F(Win32QuoteWindow, AMisreadFieldIsAskedAboutBeforeTheQuoteLeaves) {
    set_worked_example();
    set_text("控制卡", "1,500");
    SendMessageW(hwnd("按钮1"), BM_CLICK, 0, 0);
    backend.pump();
    ASSERT_TRUE(toolkit.set_clipboard_text("before"));
    {
        ModalUser user("复制报价文字");
        right_click_label();
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_EQ(user.boxes[0].first, "Pixtallo");
        EXPECT_NE(user.boxes[0].second.find("控制卡 '1,500' 读作 1"), std::string::npos)
            << user.boxes[0].second;
    }
    EXPECT_EQ(clipboard_text(), L"before");
    EXPECT_EQ(GetFocus(), hwnd("控制卡"));
    {
        ModalUser user("复制报价文字");
        user.proceed_on_questions = true;
        right_click_label();
        ASSERT_EQ(user.boxes.size(), 1u);
    }
    EXPECT_NE(clipboard_text().find(L"总价：31,449.60 元"), std::wstring::npos);
}

// 报价单设置… keeps the profile in the settings file; the next form opens filled with it.
TEST_F(Win32QuoteWindow, TheSheetSettingsAreKeptAndShownFilled) {
    {
        ModalUser user("报价单设置…");
        user.form_typing = {{0, L"星辉光电"}, {15, L"[备注] key=value; #1"}};
        right_click_label();
        ASSERT_EQ(user.form_fields.size(), 1u);
        EXPECT_EQ(user.form_fields[0].size(), 16u);
        EXPECT_EQ(user.form_fields[0][14], "30");
    }
    ModalUser user("报价单设置…");
    right_click_label();
    ASSERT_EQ(user.form_fields.size(), 1u);
    EXPECT_EQ(user.form_fields[0][0], "星辉光电");
    EXPECT_EQ(store.read("profile/remarks").value_or(""), "[备注] key=value; #1");
}

// Remembered through the menu into the settings file; the next window opens with them.
TEST_F(Win32QuoteWindow, RememberedPricesComeBackInTheNextWindow) {
    set_text("控制卡", "1600");
    set_text("其它费用", "安装 500");
    {
        ModalUser user("记住当前单价");
        right_click_label();
        EXPECT_EQ(user.boxes.size(), 0u);
    }
    Win32Backend next_backend(GetModuleHandleW(nullptr));
    Toolkit next_toolkit(next_backend);
    const auto next_file = settings::settings_file_at(settings_file);
    settings::Store next_store(*next_file);
    MainWindow next(next_toolkit, next_store, launchers, history, browsers);
    next.open();
    next_backend.pump();
    const auto next_text = [&](std::string_view name) {
        return next_toolkit.text(control_id(name));
    };
    EXPECT_EQ(next_text("控制卡"), "1600");
    EXPECT_EQ(next_text("其它费用"), "安装 500");
}

}  // namespace
}  // namespace pixtallo::ui::win32
