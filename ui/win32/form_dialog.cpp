#include "ui/win32/form_dialog.hpp"

#include "text/wide.hpp"
#include "ui/win32/dialog_template.hpp"

namespace pixtallo::ui::win32 {
namespace {

// Layout in dialog units.
constexpr short margin = dialog_margin;
constexpr short label_width = 62;
constexpr short edit_width = 190;
constexpr short row_height = 12;
constexpr short row_pitch = 15;
constexpr short button_width = 50;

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
            use_chinese_font(dialog);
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
    const short height = buttons_top + dialog_button_height + margin;
    DialogTemplate form(text::to_wide(title), static_cast<int>(fields.size()) * 2 + 2, width,
                        height);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const short top = static_cast<short>(margin + static_cast<short>(i) * row_pitch);
        form.add_item(SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, margin, top, label_width, row_height,
                      -1, static_class, text::to_wide(fields[i].label));
        form.add_item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, margin + label_width + 4, top,
                      edit_width, row_height, form_field_id(i), edit_class, L"");
    }
    form.add_buttons(width, buttons_top, button_width, {IDOK, L"确定"}, {IDCANCEL, L"取消"});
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
