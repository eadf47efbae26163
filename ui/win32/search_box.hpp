#pragma once
// A list's search box: a one-line edit control that shows a grey hint while it is empty, even
// with the focus, and hands Down on to the control beneath it. The hint is the control's cue
// banner where the system draws one (the common controls of version 6); the classic edit
// control ignores EM_SETCUEBANNER, so there the box paints the hint itself.

#include <windows.h>

#include <string_view>

namespace pixtallo::ui::win32 {

// An edit control, child `id` of `dialog` at `place` (pixels) in `font`, first in the tab
// order, with `hint` shown while it is empty and Down moving the focus to `below`.
HWND make_search_box(HWND dialog, int id, const RECT& place, HFONT font, std::wstring_view hint,
                     HWND below);

}  // namespace pixtallo::ui::win32
