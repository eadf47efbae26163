#pragma once
// Keys the classic edit control of a dialog lacks: Ctrl+A selects the whole text, as it does in
// the main window and on other desktops; in a multi-line box Ctrl+Enter presses the dialog's OK
// while Enter starts a new line.

#include <windows.h>

namespace pixtallo::ui::win32 {

// Gives `edit`, a child of a dialog, those keys for as long as it lives.
void add_dialog_edit_keys(HWND edit);

}  // namespace pixtallo::ui::win32
