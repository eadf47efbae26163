// The colours and the cut text that Win32Backend paints its controls with.
#include "ui/win32/win32_backend.hpp"

namespace pixtallo::ui::win32 {

// Answers the control-colour messages: the DC's colours style the text and the returned brush
// fills the background. Only ids above zero have a control entry; others get black text. A dimmed
// control's grey wins over its own colour.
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

bool Win32Backend::paint_cut_text(HWND edit) {
    const auto found = ids_.find(edit);
    // Returning false lets the edit control paint itself, as it does while focused, where its
    // whole text shows.
    if (found == ids_.end() || !controls_.at(found->second).elided || GetFocus() == edit) {
        return false;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(edit, &paint);
    RECT client{};
    GetClientRect(edit, &client);
    FillRect(dc, &client, colour_control(dc, edit, true));
    RECT area{};
    // The formatting rectangle keeps the cut text where the control would draw its own.
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    // One more place for GetWindowTextW's terminating null, then trimmed to the count actually
    // copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    // Follows the box's own centring, so the text does not jump when the focus comes or goes.
    const UINT alignment = (GetWindowLongW(edit, GWL_STYLE) & ES_CENTER) != 0 ? DT_CENTER : DT_LEFT;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | alignment);
    SelectObject(dc, old);
    EndPaint(edit, &paint);
    return true;
}

}  // namespace pixtallo::ui::win32
