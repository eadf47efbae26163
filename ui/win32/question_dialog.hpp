#pragma once
// A modal question as a real dialog of the dialog manager: the message, and two buttons whose
// texts say what each does. MessageBox cannot name its buttons, so the dialog is built here.

#include <windows.h>

#include <string_view>

namespace pixtallo::ui::win32 {

// The control ID of the proceed button; the stay button is IDCANCEL, so Escape takes it.
inline constexpr int question_proceed_id = IDYES;

// Runs the question over `owner` until it closes; true only when `proceed` was chosen. `stay`
// is the default button: Enter, Escape and the close box take it.
bool run_question_dialog(HWND owner, std::wstring_view title, std::string_view message,
                         std::string_view stay, std::string_view proceed);

}  // namespace pixtallo::ui::win32
