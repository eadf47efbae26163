#include "ui/win32/tooltips.hpp"

#include <commctrl.h>

#include "ui/win32/gdi_fonts.hpp"

namespace pixtallo::ui::win32 {
namespace {

// The tool is the control's whole window, or its rectangle on the owner; either way it is known
// by the control's handle, and the tooltip watches the mouse by subclassing the window the
// messages go to.
TOOLINFOW tool_info(HWND owner, HWND control, Hover hover, const std::wstring* text) {
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_SUBCLASS | (hover == Hover::OnControl ? TTF_IDISHWND : 0);
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    if (hover == Hover::OnArea) {
        GetWindowRect(control, &info.rect);
        MapWindowPoints(nullptr, owner, reinterpret_cast<POINT*>(&info.rect), 2);
    }
    info.lpszText = text != nullptr ? const_cast<wchar_t*>(text->c_str()) : nullptr;
    return info;
}

}  // namespace

Tooltips::~Tooltips() {
    if (tips_ != nullptr) {
        DestroyWindow(tips_);
    }
}

void Tooltips::set(HWND owner, HWND control, const std::wstring& text, Hover hover) {
    if (tips_ == nullptr) {
        if (text.empty()) {
            return;
        }
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
        owner_ = owner;
        tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                nullptr, nullptr);
        if (tips_ == nullptr) {
            return;  // no tips at all, rather than a failure of the window
        }
        // The window's own font: the tooltip's default, the status font, may have no Chinese
        // (Wine's has none).
        SendMessageW(tips_, WM_SETFONT, reinterpret_cast<WPARAM>(default_gui_font()), FALSE);
    }
    TOOLINFOW info = tool_info(owner_, control, hover, &text);
    if (text.empty()) {
        if (tools_.erase(control) > 0) {
            SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        }
    } else if (tools_.emplace(control, hover).second) {
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    } else {
        SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

std::wstring Tooltips::text(HWND control) const {
    const auto tool = tools_.find(control);
    if (tool == tools_.end()) {
        return {};
    }
    wchar_t buffer[256] = {};
    TOOLINFOW info = tool_info(owner_, control, tool->second, nullptr);
    info.lpszText = buffer;
    SendMessageW(tips_, TTM_GETTEXTW, sizeof buffer / sizeof buffer[0],
                 reinterpret_cast<LPARAM>(&info));
    return buffer;
}

std::wstring Tooltips::text_at(POINT point) const {
    if (tips_ == nullptr) {
        return {};
    }
    TTHITTESTINFOW hit{};
    hit.hwnd = owner_;
    hit.pt = point;
    hit.ti.cbSize = sizeof hit.ti;
    if (!SendMessageW(tips_, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) {
        return {};
    }
    return text(reinterpret_cast<HWND>(hit.ti.uId));
}

}  // namespace pixtallo::ui::win32
