#include "ui/win32/form_dialog.hpp"

#include "text/wide.hpp"

namespace pixtallo::ui::win32 {
namespace {

// Layout in dialog units.
constexpr short margin = 7;
constexpr short label_width = 62;
constexpr short edit_width = 190;
constexpr short row_height = 12;
constexpr short row_pitch = 15;
constexpr short button_width = 50;
constexpr short button_height = 14;

// Class atoms of the predefined control classes in a dialog template.
constexpr WORD button_class = 0x0080;
constexpr WORD edit_class = 0x0081;
constexpr WORD static_class = 0x0082;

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

struct FormState {
    std::span<const FormField> fields;
    std::vector<std::string> texts;
};

std::wstring item_text(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

INT_PTR CALLBACK form_procedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    auto* state = reinterpret_cast<FormState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(dialog, DWLP_USER, l);
            state = reinterpret_cast<FormState*>(l);
            for (std::size_t i = 0; i < state->fields.size(); ++i) {
                SetDlgItemTextW(dialog, form_field_id(i), text::to_wide(state->fields[i].text).c_str());
            }
            return TRUE;  // the focus goes to the first field
        case WM_COMMAND:
            if (LOWORD(w) == IDOK) {
                for (std::size_t i = 0; i < state->fields.size(); ++i) {
                    state->texts.push_back(text::from_wide(item_text(dialog, form_field_id(i))));
                }
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(w) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

std::optional<std::vector<std::string>> run_form_dialog(HWND owner, std::string_view title,
                                                        std::span<const FormField> fields) {
    const short rows = static_cast<short>(fields.size());
    const short width = margin + label_width + 4 + edit_width + margin;
    const short buttons_top = static_cast<short>(margin + rows * row_pitch + 4);
    const short height = buttons_top + button_height + margin;
    DialogTemplate form(text::to_wide(title), static_cast<int>(fields.size()) * 2 + 2, width,
                        height);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const short top = static_cast<short>(margin + static_cast<short>(i) * row_pitch);
        form.add_item(SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, margin, top, label_width, row_height,
                      -1, static_class, text::to_wide(fields[i].label));
        form.add_item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, margin + label_width + 4, top,
                      edit_width, row_height, form_field_id(i), edit_class, L"");
    }
    form.add_item(BS_DEFPUSHBUTTON | WS_TABSTOP, width - margin - 2 * button_width - 4, buttons_top,
                  button_width, button_height, IDOK, button_class, L"确定");
    form.add_item(BS_PUSHBUTTON | WS_TABSTOP, width - margin - button_width, buttons_top,
                  button_width, button_height, IDCANCEL, button_class, L"取消");
    FormState state{fields, {}};
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.get(), owner,
                                                   form_procedure,
                                                   reinterpret_cast<LPARAM>(&state));
    if (result != IDOK) {
        return std::nullopt;
    }
    return std::move(state.texts);
}

}  // namespace pixtallo::ui::win32
