#include "ui/win32/form_dialog.hpp"

#include <algorithm>
#include <map>

#include "text/wide.hpp"
#include "ui/toolkit/form_grid.hpp"
#include "ui/win32/dialog_template.hpp"
#include "ui/win32/edit_keys.hpp"
#include "ui/win32/suggestion_box.hpp"

namespace pixtallo::ui::win32 {
namespace {

// Layout in dialog units; the controls are placed in pixels once the dialog's font is known.
constexpr short edit_width = 190;
constexpr short row_height = 12;
constexpr short row_gap = 3;
constexpr short label_gap = 4;     // between a label and its box
constexpr short cell_gap = 1;      // between a grid's cells, so its rows read as a table
constexpr short cell_margins = 8;  // an edit box's border and margins, both sides
constexpr short form_button_width = 50;
constexpr int multi_line_rows = 4;
constexpr int choice_list_rows = 6;  // the drop-down part of a choice or suggestion field
constexpr COLORREF problem_colour = RGB(0xC0, 0, 0);

struct FormState {
    std::span<const FormField> fields;
    const FormCheck* check;
    std::optional<FormGrid> grid;
    std::vector<std::string> texts;
    std::map<std::size_t, SuggestionBox> suggestion_boxes;  // by field
};

bool drops_down(const FormField& field) {
    return !field.choices.empty() || !field.suggestions.empty();
}

// The program keeps "\n" between lines; a multi-line edit control shows only "\r\n" as one.
std::wstring with_crlf(std::string_view text) {
    std::wstring wide;
    for (const wchar_t c : text::to_wide(text)) {
        if (c == L'\n') {
            wide += L'\r';
        }
        wide += c;
    }
    return wide;
}

std::string without_cr(const std::wstring& wide) {
    std::wstring lf;
    std::ranges::copy_if(wide, std::back_inserter(lf), [](wchar_t c) { return c != L'\r'; });
    return text::from_wide(lf);
}

std::wstring item_text(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Pixels of `units` dialog units across (x) and down (y).
SIZE dialog_pixels(HWND dialog, int x, int y) {
    RECT rect{0, 0, x, y};
    MapDialogRect(dialog, &rect);
    return {rect.right, rect.bottom};
}

// The size `text` takes in the controls' font, broken into lines at `width` pixels when given.
SIZE text_size(HWND dialog, const std::wstring& text, int width = 0) {
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, default_gui_font());
    RECT rect{0, 0, width, 0};
    const UINT wrap = width > 0 ? DT_WORDBREAK : DT_SINGLELINE;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_NOPREFIX | wrap);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return {rect.right, rect.bottom};
}

void place(HWND dialog, int id, int x, int y, int width, int height) {
    SetWindowPos(GetDlgItem(dialog, id), nullptr, x, y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The grid's columns' lefts and widths in pixels from its left edge, after the rows' numbers.
struct GridColumns {
    int number_width;
    std::vector<int> lefts;
    std::vector<int> widths;
    int width;  // the whole grid's
};

GridColumns grid_columns(HWND dialog, const FormGrid& grid) {
    const SIZE gaps = dialog_pixels(dialog, cell_gap, label_gap);
    const int margins = dialog_pixels(dialog, cell_margins, 0).cx;
    GridColumns columns{text_size(dialog, std::to_wstring(grid.rows)).cx, {}, {}, 0};
    int left = columns.number_width + gaps.cy;
    for (const FormCell& cell : grid.columns) {
        // As wide as its characters (汉, a Chinese character) and the edit box's own margins.
        const int width =
            text_size(dialog, std::wstring(static_cast<std::size_t>(cell.width), L'\u6C49')).cx +
            margins;
        columns.lefts.push_back(left);
        columns.widths.push_back(width);
        left += width + gaps.cx;
    }
    columns.width = left - gaps.cx;
    return columns;
}

// Lays the form out in pixels: the labels as wide as the widest one, each box beside its label,
// the grid where its first cell stands (its headings, then a row of cells after each row's
// number), the problems (when shown) above the buttons, and the dialog around them all.
void lay_out(HWND dialog, const FormState& state) {
    const SIZE margin = dialog_pixels(dialog, dialog_margin, dialog_margin);
    const SIZE row = dialog_pixels(dialog, edit_width, row_height);
    const SIZE gaps = dialog_pixels(dialog, label_gap, row_gap);
    const SIZE cell_gaps = dialog_pixels(dialog, cell_gap, cell_gap);
    const SIZE button = dialog_pixels(dialog, form_button_width, dialog_button_height);
    const int line = text_size(dialog, L"国").cy;
    const auto in_grid = [&](std::size_t i) { return state.grid && state.grid->holds(i); };
    int label_width = 0;
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
        if (!in_grid(i)) {
            label_width = std::max<int>(label_width,
                                        text_size(dialog, item_text(dialog, form_label_id(i))).cx);
        }
    }
    const int box_left = margin.cx + label_width + gaps.cx;
    const std::optional<GridColumns> columns =
        state.grid ? std::optional(grid_columns(dialog, *state.grid)) : std::nullopt;
    const int width =
        std::max(box_left + row.cx, margin.cx + (columns ? columns->width : 0)) + margin.cx;
    int top = margin.cy;
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
        if (in_grid(i)) {
            const std::size_t cell = i - state.grid->first;
            const std::size_t across = state.grid->columns.size();
            const std::size_t column = cell % across;
            if (cell == 0) {  // the headings, centred over their columns
                for (std::size_t c = 0; c < across; ++c) {
                    place(dialog, form_heading_id(c), margin.cx + columns->lefts[c], top,
                          columns->widths[c], line);
                }
                top += line + cell_gaps.cy;
            }
            if (column == 0) {
                place(dialog, form_row_number_id(cell / across), margin.cx, top,
                      columns->number_width, row.cy);
            }
            place(dialog, form_label_id(i), margin.cx + columns->lefts[column], top, 0, 0);
            place(dialog, form_field_id(i), margin.cx + columns->lefts[column], top,
                  columns->widths[column], row.cy);
            if (column + 1 == across) {
                top += row.cy + (cell + 1 == across * state.grid->rows ? gaps.cy : cell_gaps.cy);
            }
            continue;
        }
        const bool multi = state.fields[i].lines == FieldLines::Multi;
        const int height = multi ? row.cy + (multi_line_rows - 1) * line : row.cy;
        place(dialog, form_label_id(i), margin.cx, top, label_width, row.cy);
        // A combo box's height is that of its list dropped down.
        // As wide as the grid when that is wider, so the form's right edge is one line.
        place(dialog, form_field_id(i), box_left, top, width - margin.cx - box_left,
              drops_down(state.fields[i]) ? height + choice_list_rows * line : height);
        top += height + gaps.cy;
    }
    HWND problems = GetDlgItem(dialog, form_problems_id);
    if ((GetWindowLongPtrW(problems, GWL_STYLE) & WS_VISIBLE) != 0) {
        const int inner = width - 2 * margin.cx;
        const int height = text_size(dialog, item_text(dialog, form_problems_id), inner).cy;
        place(dialog, form_problems_id, margin.cx, top + gaps.cy, inner, height);
        top += height + 2 * gaps.cy;
    }
    top += gaps.cy;
    place(dialog, IDCANCEL, width - margin.cx - button.cx, top, button.cx, button.cy);
    place(dialog, IDOK, width - margin.cx - 2 * button.cx - gaps.cx, top, button.cx, button.cy);
    RECT frame{0, 0, width, top + button.cy + margin.cy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Centres the dialog over its owner, or on the screen without one.
void centre(HWND dialog) {
    RECT over{};
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner == nullptr || !GetWindowRect(owner, &over)) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    }
    RECT self{};
    GetWindowRect(dialog, &self);
    const int left = over.left + ((over.right - over.left) - (self.right - self.left)) / 2;
    const int top = over.top + ((over.bottom - over.top) - (self.bottom - self.top)) / 2;
    SetWindowPos(dialog, nullptr, std::max(0, left), std::max(0, top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moves the focus to a field and selects its text, as Tab does.
void focus_field(HWND dialog, std::size_t index) {
    SendMessageW(dialog, WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(GetDlgItem(dialog, form_field_id(index))), TRUE);
}

// Writes what choosing a suggestion of field `chosen_in` brings into the form's fields.
void write_fills(HWND dialog, const FormState& state, std::size_t chosen_in,
                 const std::string& chosen) {
    if (!state.fields[chosen_in].fills) {
        return;
    }
    for (const FieldFill& fill : state.fields[chosen_in].fills(chosen)) {
        if (fill.field >= state.fields.size()) {
            continue;
        }
        HWND box = GetDlgItem(dialog, form_field_id(fill.field));
        const std::vector<std::string_view>& choices = state.fields[fill.field].choices;
        if (choices.empty()) {
            SetWindowTextW(box, with_crlf(fill.text).c_str());
            continue;
        }
        const auto choice = std::ranges::find(choices, fill.text);
        if (choice != choices.end()) {
            SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(choice - choices.begin()), 0);
        }
    }
}

// OK: the texts as they stand, taken when the check finds nothing; else its problems are shown.
// A completion still shown in the field with the focus is taken first, as leaving it would.
void press_ok(HWND dialog, FormState& state) {
    for (auto& [field, box] : state.suggestion_boxes) {
        if (const std::optional<std::string> chosen = box.accept_completion()) {
            write_fills(dialog, state, field, *chosen);
        }
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
        texts.push_back(without_cr(item_text(dialog, form_field_id(i))));
    }
    const std::vector<FormProblem> problems = (*state.check)(texts);
    if (problems.empty()) {
        state.texts = std::move(texts);
        EndDialog(dialog, IDOK);
        return;
    }
    std::string list;
    for (const FormProblem& problem : problems) {
        list += (list.empty() ? "" : "\n") + problem.message;
    }
    SetDlgItemTextW(dialog, form_problems_id, with_crlf(list).c_str());
    ShowWindow(GetDlgItem(dialog, form_problems_id), SW_SHOWNA);
    lay_out(dialog, state);
    InvalidateRect(dialog, nullptr, TRUE);
    const auto named =
        std::ranges::find_if(problems, [](const FormProblem& p) { return p.field.has_value(); });
    if (named != problems.end()) {
        focus_field(dialog, *named->field);
    }
}

// A choice field's drop-down list, on the field's text or else its first choice.
void fill_choices(HWND box, const FormField& field) {
    WPARAM chosen = 0;
    for (std::size_t i = 0; i < field.choices.size(); ++i) {
        SendMessageW(box, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(text::to_wide(field.choices[i]).c_str()));
        if (field.choices[i] == field.text) {
            chosen = i;
        }
    }
    SendMessageW(box, CB_SETCURSEL, chosen, 0);
}

// A suggestion field's notification; TRUE when it was one.
INT_PTR suggestion_notified(HWND dialog, FormState& state, int id, WORD code) {
    if (id < form_field_id(0)) {
        return FALSE;
    }
    const auto box = state.suggestion_boxes.find(static_cast<std::size_t>(id - form_field_id(0)));
    if (box == state.suggestion_boxes.end()) {
        return FALSE;
    }
    if (const std::optional<std::string> chosen = box->second.notified(code)) {
        write_fills(dialog, state, box->first, *chosen);
    }
    return TRUE;
}

INT_PTR CALLBACK form_procedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    auto* state = reinterpret_cast<FormState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(dialog, DWLP_USER, l);
            use_chinese_font(dialog);
            state = reinterpret_cast<FormState*>(l);
            for (std::size_t i = 0; i < state->fields.size(); ++i) {
                if (!state->fields[i].choices.empty()) {
                    fill_choices(GetDlgItem(dialog, form_field_id(i)), state->fields[i]);
                    continue;
                }
                if (!state->fields[i].suggestions.empty()) {
                    state->suggestion_boxes.try_emplace(i, GetDlgItem(dialog, form_field_id(i)),
                                                        state->fields[i], choice_list_rows);
                    continue;
                }
                SetDlgItemTextW(dialog, form_field_id(i), with_crlf(state->fields[i].text).c_str());
                add_dialog_edit_keys(GetDlgItem(dialog, form_field_id(i)));
            }
            ShowWindow(GetDlgItem(dialog, form_problems_id), SW_HIDE);  // until an OK is refused
            lay_out(dialog, *state);
            centre(dialog);
            if (!state->fields.empty()) {
                focus_field(dialog, 0);
            }
            return FALSE;  // the focus is set
        case WM_CTLCOLORSTATIC:
            if (GetDlgCtrlID(reinterpret_cast<HWND>(l)) == form_problems_id) {
                HDC dc = reinterpret_cast<HDC>(w);
                SetTextColor(dc, problem_colour);
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
            }
            return FALSE;
        case WM_COMMAND:
            if (LOWORD(w) == IDOK) {
                press_ok(dialog, *state);
                return TRUE;
            }
            if (LOWORD(w) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return suggestion_notified(dialog, *state, LOWORD(w), HIWORD(w));
        default:
            return FALSE;
    }
}

}  // namespace

std::optional<std::vector<std::string>> run_form_dialog(HWND owner, std::string_view title,
                                                        std::span<const FormField> fields,
                                                        const FormCheck& check) {
    // Every control starts at nothing and is placed by lay_out once the font is known. The
    // fields come first, each label before its box, so Tab goes down them as they are given.
    const std::optional<FormGrid> grid = form_grid(fields);
    const std::size_t grid_labels = grid ? grid->columns.size() + grid->rows : 0;
    DialogTemplate form(text::to_wide(title), static_cast<int>(fields.size() * 2 + grid_labels) + 3,
                        0, 0);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        form.add_item(SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, 0, 0, 0, 0, form_label_id(i),
                      static_class, text::to_wide(fields[i].label));
        if (!fields[i].choices.empty()) {
            form.add_item(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 0, 0, 0, form_field_id(i),
                          combo_box_class, L"");
            continue;
        }
        if (!fields[i].suggestions.empty()) {
            form.add_item(CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0, 0, 0, 0,
                          form_field_id(i), combo_box_class, L"");
            continue;
        }
        const DWORD lines = fields[i].lines == FieldLines::Multi
                                ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL
                                : ES_AUTOHSCROLL;
        form.add_item(WS_BORDER | WS_TABSTOP | lines, 0, 0, 0, 0, form_field_id(i), edit_class,
                      L"");
    }
    if (grid) {
        for (std::size_t c = 0; c < grid->columns.size(); ++c) {
            form.add_item(SS_CENTER | SS_NOPREFIX, 0, 0, 0, 0, form_heading_id(c), static_class,
                          text::to_wide(grid->columns[c].heading));
        }
        for (std::size_t row = 0; row < grid->rows; ++row) {
            form.add_item(SS_RIGHT | SS_NOPREFIX | SS_CENTERIMAGE, 0, 0, 0, 0,
                          form_row_number_id(row), static_class, std::to_wstring(row + 1));
        }
    }
    form.add_item(SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, form_problems_id, static_class, L"");
    form.add_buttons(0, 0, 0, {IDOK, L"确定"}, {IDCANCEL, L"取消"});
    FormState state{fields, &check, grid, {}, {}};
    const INT_PTR result =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.get(), owner, form_procedure,
                                reinterpret_cast<LPARAM>(&state));
    if (result != IDOK) {
        return std::nullopt;
    }
    return std::move(state.texts);
}

}  // namespace pixtallo::ui::win32
