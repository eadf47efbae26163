#pragma once
// One tooltip window for the main window's controls: a control's tip shows when the pointer
// rests on it.

#include <windows.h>

#include <set>
#include <string>

namespace pixtallo::ui::win32 {

class Tooltips {
  public:
    Tooltips() = default;
    ~Tooltips();
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    // The tip of `control`, a control of the window `owner` (the same window every time); an
    // empty text removes it.
    void set(HWND owner, HWND control, const std::wstring& text);
    // The tip shown for `control`; empty for none. For tests.
    std::wstring text(HWND control) const;

  private:
    HWND owner_ = nullptr;
    HWND tips_ = nullptr;
    std::set<HWND> tools_;
};

}  // namespace pixtallo::ui::win32
