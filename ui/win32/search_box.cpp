/*
 * Creates a search edit control and subclasses it so that the Down arrow moves the focus to a
 * given control. The hint is shown by the control's own cue banner when EM_SETCUEBANNER is
 * accepted. Otherwise the subclass paints the hint in grey after each paint of an empty box, and
 * repaints the box whenever a message makes it empty or no longer empty. The subclass owns its
 * SearchBox data and frees it at WM_NCDESTROY.
 */
#include "ui/win32/search_box.hpp"

#include <commctrl.h>
#include <string>

#include "ui/win32/subclass_ids.hpp"

namespace pixtallo::ui::win32 {
namespace {

struct SearchBox {
    std::wstring hint;
    HWND below;
    bool paints_hint;  // the control draws no cue banner of its own
};

bool empty(HWND edit) {
    return GetWindowTextLengthW(edit) == 0;
}

// The hint in grey where the text would start, over the empty box the control has just painted.
void paint_hint(HWND edit, const SearchBox& box) {
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    HDC dc = GetDC(edit);
    // The hint is drawn in the control's own font, so it lines up with typed text.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    HideCaret(edit);
    DrawTextW(dc, box.hint.c_str(), static_cast<int>(box.hint.size()), &area,
              DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    ShowCaret(edit);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
}

// The messages by which the box's text can change; the box is repainted whole when it becomes
// empty or stops being empty, so the hint comes and goes with nothing of it left behind.
bool may_change_text(UINT message) {
    switch (message) {
        case WM_CHAR:
        case WM_KEYDOWN:
        case WM_SETTEXT:
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case WM_UNDO:
        // WM_KEYDOWN is listed because keys such as Delete change the text without a WM_CHAR.
        case EM_UNDO:
        case EM_REPLACESEL:
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK search_keys(HWND edit, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                             DWORD_PTR data) {
    auto* box = reinterpret_cast<SearchBox*>(data);
    if (message == WM_KEYDOWN && w == VK_DOWN) {
        // The Down arrow never reaches the edit; WM_NEXTDLGCTL with TRUE moves the focus to
        // `below` through the dialog manager.
        SendMessageW(GetParent(edit), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box->below), TRUE);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        // The subclass is removed before the data it points to is deleted.
        RemoveWindowSubclass(edit, search_keys, search_box_subclass);
        delete box;
        return DefSubclassProc(edit, message, w, l);
    }
    if (!box->paints_hint) {
        return DefSubclassProc(edit, message, w, l);
    }
    if (message == WM_PAINT) {
        // The control paints first, and then the hint is drawn over its empty box.
        const LRESULT result = DefSubclassProc(edit, message, w, l);
        if (empty(edit)) {
            paint_hint(edit, *box);
        }
        return result;
    }
    if (!may_change_text(message)) {
        return DefSubclassProc(edit, message, w, l);
    }
    // Comparing emptiness before and after catches just the two changes that matter; typing into a
    // box that already has text repaints nothing extra.
    const bool was_empty = empty(edit);
    const LRESULT result = DefSubclassProc(edit, message, w, l);
    if (empty(edit) != was_empty) {
        InvalidateRect(edit, nullptr, TRUE);
    }
    return result;
}

}  // namespace

HWND make_search_box(HWND dialog, int id, const RECT& place, HFONT font, std::wstring_view hint,
                     HWND below) {
    HWND edit = CreateWindowExW(
        WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
        place.left, place.top, place.right - place.left, place.bottom - place.top, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    std::wstring text(hint);
    // A nonzero reply means the control draws the hint itself, and the subclass then leaves
    // painting alone.
    const bool cue_banner =
        SendMessageW(edit, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(text.c_str())) != FALSE;
    SetWindowSubclass(
        edit, search_keys, search_box_subclass,
        reinterpret_cast<DWORD_PTR>(new SearchBox{std::move(text), below, !cue_banner}));
    // Moving the box to the top of the z-order puts it first in the dialog's tab order.
    SetWindowPos(edit, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return edit;
}

}  // namespace pixtallo::ui::win32
