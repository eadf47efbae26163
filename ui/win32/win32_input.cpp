// The message loop of Win32Backend and its main window's and subclassed controls' messages: the
// keys, presses and menu requests handed to the window's rules, and the window drag.
#include <windows.h>

#include <windowsx.h>

#include "ui/win32/win32_backend.hpp"
#include "ui/win32/window_class.hpp"

namespace pixtallo::ui::win32 {

// Moving by the client area as a caption drag: the system's own move loop (under Wine, the
// window manager's), until release.
void Win32Backend::begin_window_drag() {
    ReleaseCapture();
    SendMessageW(window_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

// The physical button now, not the queue's state: a release already queued behind the press
// being handled counts. With the buttons swapped, the primary one is the right-hand key.
bool Win32Backend::left_button_down() const {
    const int button = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    return GetAsyncKeyState(button) < 0;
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
            case 'H':
                key.key = Key::H;
                break;
            case 'K':
                key.key = Key::K;
                break;
            case 'O':
                key.key = Key::O;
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
    const Point screen{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    const bool keyboard = screen.x == -1 && screen.y == -1;
    return sink_->context_menu_requested(target, keyboard ? std::nullopt : std::optional(screen));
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
            if (w == ticker_timer) {
                ticked();
            } else if (timer_places_.contains(static_cast<ControlId>(w))) {
                sink_->timer_ticked(static_cast<ControlId>(w));
            }
            return 0;
        // The controls pass it up first, so the wait cursor covers them too.
        case WM_SETCURSOR:
            if (busy_cursor_ && LOWORD(l) == HTCLIENT) {
                SetCursor(LoadCursorW(nullptr, IDC_WAIT));
                return TRUE;
            }
            return DefWindowProcW(window, message, w, l);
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
            KillTimer(window_, ticker_timer);
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, w, l);
    }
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
