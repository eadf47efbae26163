#pragma once
// A dialog template built in memory, as the dialog manager reads it, for the modal dialogs that
// have no resource file: the forms and the questions.

#include <windows.h>

#include <string_view>
#include <vector>

#include "ui/win32/gdi_fonts.hpp"

namespace pixtallo::ui::win32 {

// Class atoms of the predefined control classes in a dialog template.
constexpr WORD button_class = 0x0080;
constexpr WORD edit_class = 0x0081;
constexpr WORD static_class = 0x0082;
constexpr WORD combo_box_class = 0x0085;

// Dialog units every dialog here shares: the margin around everything, and a push button's height.
inline constexpr short dialog_margin = 7;
inline constexpr short dialog_button_height = 14;

struct DialogButton {
    int id;
    std::wstring_view text;
};

// A DLGTEMPLATE and its items, as the dialog manager reads them: WORDs, items on DWORD bounds.
class DialogTemplate {
  public:
    DialogTemplate(std::wstring_view title, int items, short width, short height) {
        const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT |
                            DS_CENTER;
        add_dword(style);
        add_dword(0);  // extended style
        add_word(static_cast<WORD>(items));
        add_word(0);  // x, y: centred
        add_word(0);
        add_word(static_cast<WORD>(width));
        add_word(static_cast<WORD>(height));
        add_word(0);  // no menu
        add_word(0);  // the standard dialog class
        add_text(title);
        add_word(9);  // point size, then the face: 宋体, so the Chinese labels show everywhere
        add_text(L"SimSun");
    }
    void add_item(DWORD style, short x, short y, short cx, short cy, int id, WORD class_atom,
                  std::wstring_view text) {
        while (words_.size() % 2 != 0) {
            words_.push_back(0);
        }
        add_dword(style | WS_CHILD | WS_VISIBLE);
        add_dword(0);
        for (const short value : {x, y, cx, cy}) {
            add_word(static_cast<WORD>(value));
        }
        add_word(static_cast<WORD>(id));
        add_word(0xFFFF);
        add_word(class_atom);
        add_text(text);
        add_word(0);  // no creation data
    }
    // Two push buttons side by side at the bottom right of a dialog `width` wide, at `top`: the
    // default one, then the other.
    void add_buttons(short width, short top, short button_width, DialogButton default_button,
                     DialogButton other) {
        const auto second_left = static_cast<short>(width - dialog_margin - button_width);
        add_item(BS_DEFPUSHBUTTON | WS_TABSTOP, static_cast<short>(second_left - button_width - 4),
                 top, button_width, dialog_button_height, default_button.id, button_class,
                 default_button.text);
        add_item(BS_PUSHBUTTON | WS_TABSTOP, second_left, top, button_width, dialog_button_height,
                 other.id, button_class, other.text);
    }
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    void add_word(WORD value) { words_.push_back(value); }
    void add_dword(DWORD value) {
        add_word(LOWORD(value));
        add_word(HIWORD(value));
    }
    void add_text(std::wstring_view text) {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }
    std::vector<WORD> words_;  // WORD-aligned storage, as the template must be
};

// Gives every control of `dialog` the window's own 宋体 in the GB2312 set: the template's face
// is taken in the system's character set, which shows no Chinese where nothing links a CJK font
// to it (Wine in a Western locale).
inline void use_chinese_font(HWND dialog) {
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM) -> BOOL {
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(default_gui_font()), FALSE);
            return TRUE;
        },
        0);
}

}  // namespace pixtallo::ui::win32
