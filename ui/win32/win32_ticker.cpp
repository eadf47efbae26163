// The ticker and the wait cursor of Win32Backend.
#include <utility>

#include "ui/win32/win32_backend.hpp"

namespace pixtallo::ui::win32 {

void Win32Backend::start_ticker(int period_ms, Tick tick) {
    tick_ = std::move(tick);
    ticker_started_ = GetTickCount64();
    SetTimer(window_, ticker_timer, static_cast<UINT>(period_ms), nullptr);
}

void Win32Backend::stop_ticker() {
    KillTimer(window_, ticker_timer);
}

void Win32Backend::ticked() {
    const Tick ticking = tick_;  // the tick may stop or restart the ticker
    ticking(std::chrono::milliseconds(static_cast<long long>(GetTickCount64() - ticker_started_)));
}

// The cursor changes at once where the pointer is over the window, not at its next move.
void Win32Backend::set_busy_cursor(bool busy) {
    busy_cursor_ = busy;
    POINT pointer{};
    if (window_ == nullptr || !GetCursorPos(&pointer)) {
        return;
    }
    HWND under = WindowFromPoint(pointer);
    if (under == window_ || IsChild(window_, under)) {
        SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
}

}  // namespace pixtallo::ui::win32
