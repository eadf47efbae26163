#include "ui/win32/list_dialog.hpp"

#include <commctrl.h>
#include <algorithm>
#include <string>
#include <vector>

#include "text/wide.hpp"
#include "ui/win32/dialog_template.hpp"

namespace pixtallo::ui::win32 {
namespace {

// Layout in dialog units.
constexpr short list_width = 330;
constexpr short list_height = 160;
constexpr short button_width = 50;
constexpr short button_gap = 4;

struct ListState {
    std::span<const std::string_view> columns;
    const ListRows* first;
    std::span<const ListButton> buttons;
    std::size_t default_button;
    const ListAction* act;
};

HWND list_view(HWND dialog) {
    return GetDlgItem(dialog, list_view_id);
}

std::optional<std::size_t> selected_row(HWND dialog) {
    const LRESULT row =
        SendMessageW(list_view(dialog), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    return row < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(row));
}

void set_cell(HWND list, std::size_t row, std::size_t column, const std::string& text) {
    std::wstring wide = text::to_wide(text);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(row);
    item.iSubItem = static_cast<int>(column);
    item.pszText = wide.data();
    SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, row,
                 reinterpret_cast<LPARAM>(&item));
}

// As wide as the widest of its cells and its heading, measured in the list's own font: the
// header control may measure in another one, which cuts a Chinese heading short.
void fit_column(HWND list, std::size_t column, std::string_view heading) {
    constexpr int heading_padding = 16;  // the header's margins and its divider
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE);
    const auto cells = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
    const std::wstring wide = text::to_wide(heading);
    const auto title = static_cast<int>(
        SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(wide.c_str())));
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, std::max(cells, title + heading_padding));
}

void fill(HWND dialog, const ListState& state, const ListRows& rows) {
    HWND list = list_view(dialog);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        for (std::size_t column = 0; column < rows.rows[i].size(); ++column) {
            set_cell(list, i, column, rows.rows[i][column]);
        }
    }
    if (rows.selected && *rows.selected < rows.rows.size()) {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, *rows.selected, reinterpret_cast<LPARAM>(&item));
        SendMessageW(list, LVM_ENSUREVISIBLE, *rows.selected, FALSE);
    }
    for (std::size_t column = 0; column < state.columns.size(); ++column) {
        fit_column(list, column, state.columns[column]);
    }
}

// A button that acts on a row is greyed while none is selected.
void enable_buttons(HWND dialog, const ListState& state) {
    const bool row = selected_row(dialog).has_value();
    for (std::size_t i = 0; i < state.buttons.size(); ++i) {
        EnableWindow(GetDlgItem(dialog, list_button_id(i)), !state.buttons[i].acts_on_row || row);
    }
}

void press(HWND dialog, const ListState& state, std::size_t button) {
    const std::optional<ListRows> now = (*state.act)(button, selected_row(dialog));
    if (!now) {
        EndDialog(dialog, IDOK);
        return;
    }
    fill(dialog, state, *now);
    enable_buttons(dialog, state);
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list_view(dialog)), TRUE);
}

// The list view sits above the buttons, as wide as the dialog's inside, first in the tab order.
void make_list_view(HWND dialog, const ListState& state) {
    RECT place{dialog_margin, dialog_margin, dialog_margin + list_width,
               dialog_margin + list_height};
    MapDialogRect(dialog, &place);
    HWND list = CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
        place.left, place.top, place.right - place.left, place.bottom - place.top, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(list_view_id)), GetModuleHandleW(nullptr),
        nullptr);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(default_gui_font()), FALSE);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (std::size_t i = 0; i < state.columns.size(); ++i) {
        std::wstring heading = text::to_wide(state.columns[i]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_SUBITEM;
        column.pszText = heading.data();
        column.iSubItem = static_cast<int>(i);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    SetWindowPos(list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

INT_PTR CALLBACK list_procedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    auto* state = reinterpret_cast<ListState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(dialog, DWLP_USER, l);
            state = reinterpret_cast<ListState*>(l);
            use_chinese_font(dialog);
            make_list_view(dialog, *state);
            fill(dialog, *state, *state->first);
            enable_buttons(dialog, *state);
            SendMessageW(dialog, DM_SETDEFID,
                         static_cast<WPARAM>(list_button_id(state->default_button)), 0);
            SetFocus(list_view(dialog));
            return FALSE;  // the focus is set
        case WM_NOTIFY: {
            const auto* note = reinterpret_cast<const NMHDR*>(l);
            if (note->idFrom != static_cast<UINT_PTR>(list_view_id)) {
                return FALSE;
            }
            if (note->code == LVN_ITEMCHANGED) {
                enable_buttons(dialog, *state);
            } else if (note->code == NM_DBLCLK) {
                press(dialog, *state, state->default_button);
            }
            return TRUE;
        }
        case WM_COMMAND: {
            const int id = LOWORD(w);
            if (id == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            if (id == IDOK) {  // Enter with no default button left: the default one
                press(dialog, *state, state->default_button);
                return TRUE;
            }
            if (id >= list_button_id(0) && id < list_button_id(state->buttons.size())) {
                press(dialog, *state, static_cast<std::size_t>(id - list_button_id(0)));
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

}  // namespace

void run_list_dialog(HWND owner, std::string_view title, std::span<const std::string_view> columns,
                     const ListRows& rows, std::span<const ListButton> buttons,
                     std::size_t default_button, const ListAction& act,
                     const ListSearch& /*search*/) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    const auto width = static_cast<short>(dialog_margin + list_width + dialog_margin);
    const auto buttons_top = static_cast<short>(dialog_margin + list_height + dialog_margin);
    const auto height = static_cast<short>(buttons_top + dialog_button_height + dialog_margin);
    DialogTemplate list(text::to_wide(title), static_cast<int>(buttons.size()), width, height);
    std::vector<std::wstring> texts;
    for (const ListButton& button : buttons) {
        texts.push_back(text::to_wide(button.text));
    }
    // The buttons line up at the right, in order.
    const auto row_width = static_cast<int>(buttons.size()) * (button_width + button_gap);
    auto left = static_cast<short>(width - dialog_margin - row_width + button_gap);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const DWORD kind = i == default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        list.add_item(kind | WS_TABSTOP, left, buttons_top, button_width, dialog_button_height,
                      list_button_id(i), button_class, texts[i]);
        left = static_cast<short>(left + button_width + button_gap);
    }
    ListState state{columns, &rows, buttons, default_button, &act};
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), list.get(), owner, list_procedure,
                            reinterpret_cast<LPARAM>(&state));
}

}  // namespace pixtallo::ui::win32
