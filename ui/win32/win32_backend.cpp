#include "ui/win32/win32_backend.hpp"

#include <cstring>
#include <windowsx.h>

#include "text/wide.hpp"
#include "ui/layout/pictures.hpp"
#include "ui/win32/form_dialog.hpp"
#include "ui/win32/gdi_fonts.hpp"
#include "ui/win32/hypertext_window.hpp"
#include "ui/win32/picture_window.hpp"
#include "ui/win32/question_dialog.hpp"
#include "ui/win32/window_class.hpp"

namespace pixtallo::ui::win32 {
namespace {

constexpr wchar_t main_class[] = L"PixtalloMainWindow";

// The icon from the layout's ARGB pixels: a 32-bit DIB with alpha and an empty mask.
HICON make_icon() {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = icon_size;
    header.bV5Height = -icon_size;  // top-down, as the pixels are stored
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (colour == nullptr) {
        return nullptr;
    }
    std::memcpy(bits, window_icon_argb().data(), window_icon_argb().size() * 4);
    HBITMAP mask = CreateBitmap(icon_size, icon_size, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

// Overlapping controls paint in their stacking order: a label lying under an edit box's border
// never paints its background over it.
constexpr DWORD control_style = WS_CHILD | WS_CLIPSIBLINGS;

DWORD window_style() {
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}
// The narrow tool title bar, yet a taskbar button and an Alt+Tab entry: the user finds the
// window again behind the browser a sheet opens.
DWORD window_ex_style() {
    return WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_DLGMODALFRAME;
}

}  // namespace

Win32Backend::Win32Backend(HINSTANCE instance) : instance_(instance) {
    register_window_class(instance, main_class, object_procedure<Win32Backend>);
    HypertextWindow::register_class(instance);
    register_picture_class(instance);
    edit_background_ = CreateSolidBrush(RGB(255, 255, 255));
}

Win32Backend::~Win32Backend() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    if (icon_ != nullptr) {
        DestroyIcon(icon_);
    }
    DeleteObject(edit_background_);
}

void Win32Backend::create_window(const WindowLayout& layout) {
    // Centred by the outer size, each division cutting off the fraction.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - layout.outer_size.width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - layout.outer_size.height) / 2;
    window_ = CreateWindowExW(window_ex_style(), main_class, text::to_wide(layout.title).c_str(),
                              window_style(), left, top, layout.outer_size.width,
                              layout.outer_size.height, nullptr, nullptr, instance_, this);
    message_title_ = text::to_wide(layout.message_title);
    icon_ = make_icon();
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(default_gui_font()), FALSE);
}

void Win32Backend::create_control(const ControlLayout& layout) {
    const std::wstring text = text::to_wide(layout.text);
    const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(layout.id));
    HWND control = nullptr;
    switch (layout.kind) {
        case Kind::Label:
            control =
                CreateWindowExW(0, L"STATIC", text.c_str(),
                                control_style | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_CENTERIMAGE, 0,
                                0, 0, 0, window_, id, instance_, nullptr);
            break;
        case Kind::EditBox:
            control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text.c_str(),
                                      control_style | WS_TABSTOP | ES_AUTOHSCROLL |
                                          (layout.centred ? ES_CENTER : ES_LEFT),
                                      0, 0, 0, 0, window_, id, instance_, nullptr);
            // Its own edit menu answers WM_CONTEXTMENU; the window's menu is asked first.
            subclass(control);
            break;
        case Kind::Button:
            control = CreateWindowExW(
                0, L"BUTTON", text.c_str(),
                control_style | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER,
                0, 0, 0, 0, window_, id, instance_, nullptr);
            break;
        case Kind::GroupBox:
            control = CreateWindowExW(0, L"BUTTON", text.c_str(), control_style | BS_GROUPBOX, 0, 0,
                                      0, 0, window_, id, instance_, nullptr);
            // Its children's notifications and colour requests go to it; pass them on.
            subclass(control);
            break;
        case Kind::PicBox:
            control = create_picture_window(window_, layout.id, banner_jpeg());
            break;
        case Kind::SimpleHtml:
            control = HypertextWindow::create(window_, layout.id, layout.has_border,
                                              [this, id = layout.id](std::string_view address) {
                                                  sink_->link_pressed(id, address);
                                              });
            object_of<HypertextWindow>(control)->set_content(layout.text);
            break;
        case Kind::Timer:  // no window: SetTimer on the main window, keyed by the control's place
            timer_places_[layout.id] = layout.rect;
            return;
        case Kind::Window:
            return;
    }
    const Rgb colour = layout.text_colour.value_or(Rgb{0x000000});
    controls_[layout.id] = {control, layout.kind, RGB(colour.red(), colour.green(), colour.blue())};
    ids_[control] = layout.id;
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(song_font(layout.font.value_or(default_font_style))),
                 FALSE);
    MoveWindow(control, layout.rect.left, layout.rect.top, layout.rect.width, layout.rect.height,
               FALSE);
}

void Win32Backend::set_parent(ControlId child, ControlId group) {
    if (timer_places_.contains(child)) {
        return;  // a timer has no window to move
    }
    SetParent(control_window(child), control_window(group));
}

void Win32Backend::raise(ControlId id) {
    if (controls_.contains(id)) {
        SetWindowPos(control_window(id), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Win32Backend::show_control(ControlId id) {
    ShowWindow(control_window(id), SW_SHOWNA);
}

void Win32Backend::show_window() {
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
}

void Win32Backend::close_window() {
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

// Moving by the client area as a caption drag: the system's own move loop, until release. Only
// while the button is still down: after a quick click or a tap the release has already happened,
// and a move loop started then (under Wine, the window manager's) would wait for another, the
// window following the pointer until the next click.
void Win32Backend::begin_window_drag() {
    const int button = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    if (GetAsyncKeyState(button) >= 0) {
        return;
    }
    ReleaseCapture();
    SendMessageW(window_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void Win32Backend::set_focus(ControlId id) {
    last_focus_ = control_window(id);
    SetFocus(last_focus_);
}

ControlId Win32Backend::focus() const {
    const ControlId id = control_of(GetFocus());
    return id > 0 ? id : window_id;
}

Rect Win32Backend::geometry(ControlId id) const {
    if (const auto place = timer_places_.find(id); place != timer_places_.end()) {
        return place->second;
    }
    HWND control = control_window(id);
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32Backend::set_geometry(ControlId id, const Rect& rect) {
    if (auto place = timer_places_.find(id); place != timer_places_.end()) {
        place->second = rect;
        return;
    }
    MoveWindow(control_window(id), rect.left, rect.top, rect.width, rect.height, TRUE);
}

std::string Win32Backend::text(ControlId id) const {
    if (!controls_.contains(id)) {
        return {};
    }
    HWND control = control_window(id);
    if (controls_.at(id).kind == Kind::SimpleHtml) {
        return object_of<HypertextWindow>(control)->content();
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text::from_wide(text);
}

void Win32Backend::set_text(ControlId id, std::string_view text) {
    HWND control = control_window(id);
    if (controls_.at(id).kind == Kind::SimpleHtml) {
        object_of<HypertextWindow>(control)->set_content(text);
        return;
    }
    setting_text_ = true;  // its EN_CHANGE is not the user's
    SetWindowTextW(control, text::to_wide(text).c_str());
    setting_text_ = false;
}

int Win32Backend::text_width(std::string_view text, const FontStyle& font) const {
    const std::wstring wide = text::to_wide(text);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, song_font(font));
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

int Win32Backend::text_room(ControlId edit_box) const {
    RECT area{};
    SendMessageW(control_window(edit_box), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return area.right - area.left - 1;  // less the caret
}

void Win32Backend::set_text_fit(ControlId edit_box, const TextFit& fit) {
    NativeControl& control = controls_.at(edit_box);
    control.elided = fit.elided;
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(song_font(fit.font)), TRUE);
    InvalidateRect(control.window, nullptr, TRUE);
    tooltips_.set(window_, control.window, text::to_wide(fit.tooltip), Hover::OnControl);
}

// Labels and group boxes let the mouse through to the window (see control_at).
void Win32Backend::set_tooltip(ControlId id, std::string_view text) {
    tooltips_.set(window_, control_window(id), text::to_wide(text), Hover::OnArea);
}

void Win32Backend::set_text_dimmed(ControlId edit_box, bool dimmed) {
    NativeControl& control = controls_.at(edit_box);
    control.dimmed = dimmed;
    InvalidateRect(control.window, nullptr, TRUE);
}

void Win32Backend::start_timer(ControlId id, int period_ms) {
    SetTimer(window_, static_cast<UINT_PTR>(id), static_cast<UINT>(period_ms), nullptr);
}

void Win32Backend::stop_timer(ControlId id) {
    KillTimer(window_, static_cast<UINT_PTR>(id));
}

Point Win32Backend::pointer_position() const {
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

Size Win32Backend::client_size() const {
    RECT rect{};
    GetClientRect(window_, &rect);
    return {rect.right, rect.bottom};
}

Rect Win32Backend::window_rect() const {
    RECT rect{};
    GetWindowRect(window_, &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Point Win32Backend::client_origin() const {
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    return {origin.x, origin.y};
}

int Win32Backend::run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!pre_translate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}

void Win32Backend::pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            break;
        }
        if (!pre_translate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

bool Win32Backend::pre_translate(const MSG& message) {
    if (sink_ == nullptr || window_ == nullptr) {
        return false;
    }
    const ControlId target = control_of(message.hwnd);
    if (target < 0) {
        return false;
    }
    // Ctrl+A selects an edit box's whole text, as it does on other desktops; the classic edit
    // control would take it as a character.
    if (message.message == WM_KEYDOWN && message.wParam == 'A' && GetKeyState(VK_CONTROL) < 0 &&
        GetKeyState(VK_MENU) >= 0 && target > 0 && controls_.at(target).kind == Kind::EditBox &&
        message.hwnd == control_window(target)) {
        SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
        return true;
    }
    if (message.message == WM_KEYDOWN) {
        KeyPress key{Key::Other, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0};
        switch (message.wParam) {
            case VK_ESCAPE:
                key.key = Key::Escape;
                break;
            case VK_TAB:
                key.key = Key::Tab;
                break;
            case VK_RETURN:
                key.key = Key::Enter;
                break;
            case VK_F1:
                key.key = Key::F1;
                break;
            case 'C':  // letter keys' virtual-key codes are their capitals
                key.key = Key::C;
                break;
            case 'P':
                key.key = Key::P;
                break;
            default:
                break;
        }
        return sink_->key_pressed(key);
    }
    // A class that takes double-clicks gets the second press as one; it is a press all the same.
    if (message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK) {
        const Point at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        const int modifiers = ((message.wParam & MK_CONTROL) ? modifier_ctrl : 0) +
                              ((message.wParam & MK_SHIFT) ? modifier_shift : 0) +
                              (GetKeyState(VK_MENU) < 0 ? modifier_alt : 0);
        return sink_->left_pressed(target, at, modifiers) == PressOutcome::Swallow;
    }
    return false;
}

ControlId Win32Backend::control_of(HWND window) const {
    for (; window != nullptr; window = GetParent(window)) {
        if (window == window_) {
            return window_id;
        }
        if (const auto found = ids_.find(window); found != ids_.end()) {
            return found->second;
        }
    }
    return -1;
}

ControlId Win32Backend::control_at(POINT screen) const {
    HWND at = window_;
    for (;;) {
        POINT inside = screen;
        ScreenToClient(at, &inside);
        HWND child = ChildWindowFromPointEx(at, inside, CWP_SKIPINVISIBLE);
        if (child == nullptr || child == at) {
            break;
        }
        at = child;
    }
    return control_of(at);
}

bool Win32Backend::request_context_menu(HWND source, LPARAM where) {
    const ControlId target = control_of(source);
    if (sink_ == nullptr || target < 0) {
        return false;
    }
    POINT screen{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (screen.x == -1 && screen.y == -1) {
        RECT area{};
        GetClientRect(source, &area);
        screen = {area.right / 2, area.bottom / 2};
        ClientToScreen(source, &screen);
    }
    return sink_->context_menu_requested(target, {screen.x, screen.y});
}

std::optional<std::size_t> Win32Backend::popup_menu(Point screen, std::span<const MenuItem> items) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return std::nullopt;
    }
    // Commands are the items' places plus one: TrackPopupMenu's 0 means nothing was chosen.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        if (item.separator_before && i > 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        std::wstring text = text::to_wide(item.text);
        if (!item.shortcut.empty()) {
            text += L'\t' + text::to_wide(item.shortcut);  // the shortcut column
        }
        const UINT state = item.enabled ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu, MF_STRING | state, i + 1, text.c_str());
    }
    const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                       screen.x, screen.y, 0, window_, nullptr);
    DestroyMenu(menu);
    if (chosen <= 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(chosen - 1);
}

// The clipboard's text has CRLF line ends on Windows; a bare LF is widened to CRLF.
bool Win32Backend::set_clipboard_text(std::string_view text) {
    std::wstring wide;
    for (const wchar_t c : text::to_wide(text)) {
        if (c == L'\n' && (wide.empty() || wide.back() != L'\r')) {
            wide += L'\r';
        }
        wide += c;
    }
    // Another program may hold the clipboard for a moment.
    bool open = false;
    for (int tries = 0; tries < 10 && !(open = OpenClipboard(window_) != FALSE); ++tries) {
        Sleep(20);
    }
    if (!open) {
        return false;
    }
    bool done = false;
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* locked = GlobalLock(memory)) {
            std::memcpy(locked, wide.c_str(), bytes);
            GlobalUnlock(memory);
            done = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!done) {
            GlobalFree(memory);  // the clipboard owns it only once it was set
        }
    }
    CloseClipboard();
    return done;
}

void Win32Backend::show_warning(std::string_view message) {
    MessageBoxW(window_, text::to_wide(message).c_str(), message_title_.c_str(),
                MB_ICONWARNING | MB_OK);
}

void Win32Backend::beep() {
    MessageBeep(MB_OK);
}

std::optional<std::vector<std::string>> Win32Backend::ask_form(std::string_view title,
                                                               std::span<const FormField> fields,
                                                               const FormCheck& check) {
    return run_form_dialog(window_, title, fields, check);
}

bool Win32Backend::ask_to_proceed(std::string_view message, std::string_view stay,
                                  std::string_view proceed) {
    return run_question_dialog(window_, message_title_, message, stay, proceed);
}

HBRUSH Win32Backend::colour_control(HDC dc, HWND control, bool edit) {
    const ControlId id = control_of(control);
    const NativeControl* native = id > 0 ? &controls_.at(id) : nullptr;
    SetTextColor(dc, native == nullptr ? RGB(0, 0, 0)
                     : native->dimmed  ? GetSysColor(COLOR_GRAYTEXT)
                                       : native->text_colour);
    if (edit) {
        SetBkColor(dc, RGB(255, 255, 255));
        return edit_background_;
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

LRESULT Win32Backend::handle(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_NCCREATE:  // before CreateWindowEx returns, messages already come
            window_ = window;
            return DefWindowProcW(window, message, w, l);
        case WM_COMMAND:
            if (HIWORD(w) == BN_CLICKED && ids_.contains(reinterpret_cast<HWND>(l))) {
                sink_->clicked(static_cast<ControlId>(LOWORD(w)));
            }
            if (HIWORD(w) == EN_CHANGE && !setting_text_ &&
                ids_.contains(reinterpret_cast<HWND>(l))) {
                sink_->text_edited(static_cast<ControlId>(LOWORD(w)));
            }
            return 0;
        case WM_TIMER:
            if (timer_places_.contains(static_cast<ControlId>(w))) {
                sink_->timer_ticked(static_cast<ControlId>(w));
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<LRESULT>(
                colour_control(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l), false));
        case WM_CTLCOLOREDIT:
            return reinterpret_cast<LRESULT>(
                colour_control(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l), true));
        // From the client area itself, from a label or group box the mouse went through, or passed
        // up from a control that has no menu of its own. A right-click names the control under the
        // pointer; the keyboard names the control with the focus.
        case WM_CONTEXTMENU: {
            const POINT screen{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
            if (screen.x == -1 && screen.y == -1) {
                // Passed up through a group box, the message may name the box, not the sender.
                HWND focused = GetFocus();
                request_context_menu(control_of(focused) > 0 ? focused : window_, l);
                return 0;
            }
            POINT inside = screen;
            ScreenToClient(window_, &inside);
            RECT area{};
            GetClientRect(window_, &area);
            if (!PtInRect(&area, inside)) {
                return DefWindowProcW(window, message, w, l);  // the title bar's system menu
            }
            const ControlId target = control_at(screen);
            request_context_menu(target == window_id ? window_ : control_window(target), l);
            return 0;
        }
        // Activation hands the focus back to the control that had it when the window lost it,
        // as the dialog manager does.
        case WM_ACTIVATE:
            if (LOWORD(w) == WA_INACTIVE) {
                HWND focused = GetFocus();
                if (focused != nullptr && IsChild(window_, focused)) {
                    last_focus_ = focused;
                }
            }
            return DefWindowProcW(window, message, w, l);
        case WM_SETFOCUS:
            if (last_focus_ != nullptr && IsChild(window_, last_focus_)) {
                SetFocus(last_focus_);
            }
            return 0;
        case WM_DESTROY:
            for (const auto& [id, place] : timer_places_) {
                KillTimer(window_, static_cast<UINT_PTR>(id));
            }
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

bool Win32Backend::paint_cut_text(HWND edit) {
    const auto found = ids_.find(edit);
    if (found == ids_.end() || !controls_.at(found->second).elided || GetFocus() == edit) {
        return false;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(edit, &paint);
    RECT client{};
    GetClientRect(edit, &client);
    FillRect(dc, &client, colour_control(dc, edit, true));
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    const UINT alignment = (GetWindowLongW(edit, GWL_STYLE) & ES_CENTER) != 0 ? DT_CENTER : DT_LEFT;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | alignment);
    SelectObject(dc, old);
    EndPaint(edit, &paint);
    return true;
}

void Win32Backend::subclass(HWND control) {
    if (control == nullptr) {
        return;
    }
    class_procedures_[control] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_procedure)));
}

LRESULT CALLBACK Win32Backend::subclass_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    HWND top = GetAncestor(window, GA_ROOT);
    auto* self = object_of<Win32Backend>(top);
    switch (message) {
        // A group box's children's notifications and colour requests come to it; passed on.
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            return SendMessageW(top, message, w, l);
        // An elided edit box shows its whole text while it has the focus, cut text without it.
        case WM_PAINT:
            if (self->paint_cut_text(window)) {
                return 0;
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            break;
        // An edit box's: its own edit menu only when the window did not open its menu.
        case WM_CONTEXTMENU:
            if (reinterpret_cast<HWND>(w) == window && self->request_context_menu(window, l)) {
                return 0;
            }
            break;
        default:
            break;
    }
    return CallWindowProcW(self->class_procedures_.at(window), window, message, w, l);
}

}  // namespace pixtallo::ui::win32
