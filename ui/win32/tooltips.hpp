#pragma once
// One tooltip window for the main window's controls: a control's tip shows when the pointer
// rests on it.

#include <windows.h>

#include <map>
#include <string>

namespace pixtallo::ui::win32 {

// How the tooltip learns that the pointer is on a control.
enum class Hover : bool {
    OnControl,  // the control takes the mouse (an edit box): its own messages tell
    OnArea,     // the control lets the mouse through to `owner` (a label, a group box): the
                // owner's messages within the control's rectangle, as placed when the tip is set
};

class Tooltips {
  public:
    Tooltips() = default;
    ~Tooltips();
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    // The tip of `control`, a control of the window `owner` (the same window every time); an
    // empty text removes it.
    void set(HWND owner, HWND control, const std::wstring& text, Hover hover);
    // The tip shown for `control`; empty for none. For tests.
    std::wstring text(HWND control) const;
    // The tip shown while the owner has the pointer at `point` of its client area, as the tooltip
    // finds it; empty for none. For tests.
    std::wstring text_at(POINT point) const;

  private:
    HWND owner_ = nullptr;
    HWND tips_ = nullptr;
    std::map<HWND, Hover> tools_;
};

}  // namespace pixtallo::ui::win32
