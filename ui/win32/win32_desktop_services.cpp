// The popup menu, the clipboard, the message box, the beep, the question, the form, the list and
// the file chooser of Win32Backend.
#include <cstring>

#include "text/wide.hpp"
#include "ui/win32/form_dialog.hpp"
#include "ui/win32/list_dialog.hpp"
#include "ui/win32/open_file_dialog.hpp"
#include "ui/win32/question_dialog.hpp"
#include "ui/win32/win32_backend.hpp"

namespace pixtallo::ui::win32 {

std::optional<std::size_t> Win32Backend::popup_menu(Point screen, std::span<const MenuItem> items) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return std::nullopt;
    }
    // Commands are the items' places plus one: TrackPopupMenu's 0 means nothing was chosen.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        if (item.separator_before && i > 0) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        std::wstring text = text::to_wide(item.text);
        if (!item.shortcut.empty()) {
            text += L'\t' + text::to_wide(item.shortcut);  // the shortcut column
        }
        const UINT state = item.enabled ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu, MF_STRING | state, i + 1, text.c_str());
    }
    const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                       screen.x, screen.y, 0, window_, nullptr);
    DestroyMenu(menu);
    if (chosen <= 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(chosen - 1);
}

// The clipboard's text has CRLF line ends on Windows; a bare LF is widened to CRLF.
bool Win32Backend::set_clipboard_text(std::string_view text) {
    std::wstring wide;
    for (const wchar_t c : text::to_wide(text)) {
        if (c == L'\n' && (wide.empty() || wide.back() != L'\r')) {
            wide += L'\r';
        }
        wide += c;
    }
    // Another program may hold the clipboard for a moment.
    bool open = false;
    for (int tries = 0; tries < 10 && !(open = OpenClipboard(window_) != FALSE); ++tries) {
        Sleep(20);
    }
    if (!open) {
        return false;
    }
    bool done = false;
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* locked = GlobalLock(memory)) {
            std::memcpy(locked, wide.c_str(), bytes);
            GlobalUnlock(memory);
            done = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!done) {
            GlobalFree(memory);  // the clipboard owns it only once it was set
        }
    }
    CloseClipboard();
    return done;
}

void Win32Backend::show_warning(std::string_view message) {
    MessageBoxW(dialog_owner(), text::to_wide(message).c_str(), message_title_.c_str(),
                MB_ICONWARNING | MB_OK);
}

void Win32Backend::show_message(std::string_view message) {
    MessageBoxW(dialog_owner(), text::to_wide(message).c_str(), message_title_.c_str(),
                MB_ICONINFORMATION | MB_OK);
}

void Win32Backend::beep() {
    MessageBeep(MB_OK);
}

std::optional<std::vector<std::string>> Win32Backend::ask_form(std::string_view title,
                                                               std::span<const FormField> fields,
                                                               const FormCheck& check) {
    return run_form_dialog(dialog_owner(), title, fields, check);
}

bool Win32Backend::ask_to_proceed(std::string_view message, std::string_view stay,
                                  std::string_view proceed) {
    return run_question_dialog(dialog_owner(), message_title_, message, stay, proceed);
}

void Win32Backend::show_list(std::string_view title, std::span<const std::string_view> columns,
                             const ListRows& rows, std::span<const ListButton> buttons,
                             std::size_t default_button, const ListAction& act,
                             const ListSearch& search) {
    run_list_dialog(dialog_owner(), title, columns, rows, buttons, default_button, act, search);
}

// A list's button may open a form or a question: it belongs over the list, which the window's
// dialogs would otherwise leave enabled beside them.
HWND Win32Backend::dialog_owner() const {
    return GetLastActivePopup(window_);
}

std::optional<std::string> Win32Backend::ask_open_file(const FileChoice& choice) {
    return run_open_file_dialog(dialog_owner(), choice);
}

}  // namespace pixtallo::ui::win32
