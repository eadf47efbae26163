#include "ui/win32/edit_keys.hpp"

#include <commctrl.h>

#include "ui/win32/subclass_ids.hpp"

namespace pixtallo::ui::win32 {
namespace {

constexpr WPARAM ctrl_a = 0x01;     // the character Ctrl+A types
constexpr WPARAM line_feed = 0x0A;  // the character Ctrl+Enter types

bool ctrl_held() {
    return GetKeyState(VK_CONTROL) < 0;
}

LRESULT CALLBACK edit_keys(HWND edit, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    const bool multi_line = (GetWindowLongPtrW(edit, GWL_STYLE) & ES_MULTILINE) != 0;
    switch (message) {
        case WM_CHAR:
            if (w == ctrl_a) {
                SendMessageW(edit, EM_SETSEL, 0, -1);
                return 0;
            }
            if (w == line_feed && multi_line && ctrl_held()) {
                return 0;  // its key already pressed OK
            }
            break;
        case WM_KEYDOWN:
            if (w == VK_RETURN && multi_line && ctrl_held()) {
                HWND dialog = GetParent(edit);
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, edit_keys, edit_keys_subclass);
            break;
        default:
            break;
    }
    return DefSubclassProc(edit, message, w, l);
}

}  // namespace

void add_dialog_edit_keys(HWND edit) {
    SetWindowSubclass(edit, edit_keys, edit_keys_subclass, 0);
}

}  // namespace pixtallo::ui::win32
