#include "ui/win32/tooltips.hpp"

#include <commctrl.h>

namespace pixtallo::ui::win32 {
namespace {

TOOLINFOW tool_info(HWND owner, HWND control, const std::wstring* text) {
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;  // the tool is the control's whole window
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.lpszText = text != nullptr ? const_cast<wchar_t*>(text->c_str()) : nullptr;
    return info;
}

}  // namespace

Tooltips::~Tooltips() {
    if (tips_ != nullptr) {
        DestroyWindow(tips_);
    }
}

void Tooltips::set(HWND owner, HWND control, const std::wstring& text) {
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
    }
    TOOLINFOW info = tool_info(owner_, control, &text);
    if (text.empty()) {
        if (tools_.erase(control) > 0) {
            SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        }
    } else if (tools_.insert(control).second) {
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    } else {
        SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

std::wstring Tooltips::text(HWND control) const {
    if (!tools_.contains(control)) {
        return {};
    }
    wchar_t buffer[256] = {};
    TOOLINFOW info = tool_info(owner_, control, nullptr);
    info.lpszText = buffer;
    SendMessageW(tips_, TTM_GETTEXTW, sizeof buffer / sizeof buffer[0],
                 reinterpret_cast<LPARAM>(&info));
    return buffer;
}

}  // namespace pixtallo::ui::win32
