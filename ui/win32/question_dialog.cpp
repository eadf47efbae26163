/*
 * Sizes a two-button question dialog from its message, builds its template in memory and runs it
 * modally. The height follows the message's line count after wrapping. The stay button is IDCANCEL
 * and the proceed button is question_proceed_id, and the procedure turns every way of closing
 * other than proceed into IDCANCEL.
 */
#include "ui/win32/question_dialog.hpp"

#include <algorithm>

#include "text/display_width.hpp"
#include "text/wide.hpp"
#include "ui/win32/dialog_template.hpp"

namespace pixtallo::ui::win32 {
namespace {

// Layout in dialog units; the 9-point face gives a column about 4 units wide and a line 10 high.
constexpr short margin = dialog_margin;
constexpr short text_width = 240;
constexpr short column_width = 4;
constexpr short line_height = 10;
constexpr short question_button_width = 56;

// The lines the message takes once its long lines wrap.
short wrapped_lines(std::string_view message) {
    // 240 / 4 gives 60 display columns per line.
    constexpr std::size_t columns_per_line = text_width / column_width;
    std::size_t lines = 0;
    // Using <= also visits the empty piece after a final newline, so an empty message still counts
    // as one line.
    for (std::size_t start = 0; start <= message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        const std::size_t width = text::display_width(message.substr(start, end - start));
        // Each piece takes at least one line; example: a width of 130 takes (130 + 59) / 60 = 3
        // lines.
        lines += std::max<std::size_t>(1, (width + columns_per_line - 1) / columns_per_line);
        start = end + 1;
    }
    // Capped at 40 lines, which is 400 units, so a huge message cannot make the dialog taller than
    // that.
    return static_cast<short>(std::min<std::size_t>(lines, 40));
}

INT_PTR CALLBACK question_procedure(HWND dialog, UINT message, WPARAM w, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            use_chinese_font(dialog);
            // Focus starts on the stay button.
            SetFocus(GetDlgItem(dialog, IDCANCEL));
            return FALSE;  // the focus is set
        case WM_COMMAND:
            if (LOWORD(w) == question_proceed_id) {
                EndDialog(dialog, question_proceed_id);
                return TRUE;
            }
            if (LOWORD(w) == IDCANCEL || LOWORD(w) == IDOK) {  // whatever else closes it stays
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

bool run_question_dialog(HWND owner, std::wstring_view title, std::string_view message,
                         std::string_view stay, std::string_view proceed) {
    const short text_height = static_cast<short>(wrapped_lines(message) * line_height);
    const short width = margin + text_width + margin;
    const short buttons_top = static_cast<short>(margin + text_height + margin);
    const short height = buttons_top + dialog_button_height + margin;
    // Three items: the message text and the two buttons.
    DialogTemplate question(title, 3, width, height);
    // ID -1 because the static text is never looked up; SS_NOPREFIX shows an & in the message as
    // it is.
    question.add_item(SS_LEFT | SS_NOPREFIX, margin, margin, text_width, text_height, -1,
                      static_class, text::to_wide(message));
    const std::wstring stay_text = text::to_wide(stay);
    const std::wstring proceed_text = text::to_wide(proceed);
    question.add_buttons(width, buttons_top, question_button_width, {IDCANCEL, stay_text},
                         {question_proceed_id, proceed_text});
    // Any result but the proceed ID, including -1 from a dialog that could not be made, counts as
    // staying.
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), question.get(), owner,
                                   question_procedure, 0) == question_proceed_id;
}

}  // namespace pixtallo::ui::win32
