/*
 * Builds and runs the modal list dialog. The in-memory template holds only the push buttons; the
 * list view and the optional search box are created as child controls during WM_INITDIALOG. A
 * ListState on run_list_dialog's stack reaches the dialog procedure through DWLP_USER and lives
 * for the whole modal loop, holding the caller's columns, rows, buttons and callbacks plus the
 * greyed rows of what is shown now. A button press calls the action with the selected row: rows it
 * returns replace the list, and no rows end the dialog. Each edit of the search box calls the
 * search callback and refills the list the same way.
 */
#include "ui/win32/list_dialog.hpp"

#include <algorithm>
#include <commctrl.h>
#include <string>
#include <vector>

#include "text/display_width.hpp"
#include "text/wide.hpp"
#include "ui/win32/dialog_template.hpp"
#include "ui/win32/search_box.hpp"

namespace pixtallo::ui::win32 {
namespace {

// Layout in dialog units. A searched list is wider: its rows are a history of eight columns.
constexpr short list_width = 330;
constexpr short searched_list_width = 500;
constexpr short list_height = 160;
constexpr short search_height = 12;
constexpr short search_gap = 4;
constexpr short list_button_width = 50;
constexpr short button_gap = 4;

// A button as wide as its caption needs: a column of display width is 4 dialog units.
short width_of_button(std::string_view caption) {
    // Example: a caption of display width 8 needs 8 * 4 + 12 = 44 units, so the 50-unit minimum
    // wins; a width of 12 gives 60.
    const auto needed = static_cast<int>(text::display_width(caption)) * 4 + 12;
    return static_cast<short>(std::max<int>(list_button_width, needed));
}

constexpr std::wstring_view search_hint = L"搜索客户、项目、型号、编号或日期";

struct ListState {
    std::span<const std::string_view> columns;
    // The rows shown when the dialog opens; the rows later returned by the action or the search
    // are not kept here.
    const ListRows* first;
    std::span<const ListButton> buttons;
    std::size_t default_button;
    const ListAction* act;
    const ListSearch* search;         // none without a search box
    // custom_draw looks rows up here with binary_search, so the lists from the callbacks must be
    // in ascending order.
    std::vector<std::size_t> greyed;  // of the rows shown now
};

// The search box, when there is one, stands above the list; both are this wide.
short inside_width(const ListState& state) {
    // The search callback's truth decides both whether there is a search box and which of the two
    // widths is used.
    return *state.search ? searched_list_width : list_width;
}
short list_top(const ListState& state) {
    // With a search box the list starts below the margin, the 12-unit box and a 4-unit gap;
    // without one it starts at the margin.
    return *state.search ? static_cast<short>(dialog_margin + search_height + search_gap)
                         : dialog_margin;
}

HWND list_view(HWND dialog) {
    return GetDlgItem(dialog, list_view_id);
}

std::optional<std::size_t> selected_row(HWND dialog) {
    // Asking for the next selected item after index -1 finds the first selected row; -1 comes back
    // when there is none, and that becomes empty.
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
    // Column 0 inserts the row and the other columns fill in its subitems, so each row's cells
    // must be set from column 0 upward.
    SendMessageW(list, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, row,
                 reinterpret_cast<LPARAM>(&item));
}

// As wide as the widest of its cells and its heading, measured in the list's own font (the
// header control may measure in another one, which cuts a Chinese heading short), and never
// narrower than `at_least`.
void fit_column(HWND list, std::size_t column, std::string_view heading, int at_least) {
    constexpr int heading_padding = 16;  // the header's margins and its divider
    // Autosizing measures only the cells; that width is read back and compared with the heading,
    // measured in the list's font.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE);
    const auto cells = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
    const std::wstring wide = text::to_wide(heading);
    const auto title = static_cast<int>(
        SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(wide.c_str())));
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column,
                 std::max({cells, title + heading_padding, at_least}));
}

// Each column fitted to the rows shown; while the user searches they only grow, so the table
// does not jump about with every letter typed.
void fit_columns(HWND dialog, const ListState& state, bool grow_only) {
    HWND list = list_view(dialog);
    for (std::size_t column = 0; column < state.columns.size(); ++column) {
        // Passing the current width as the minimum is what keeps columns from shrinking while the
        // user searches.
        const int now =
            grow_only ? static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0)) : 0;
        fit_column(list, column, state.columns[column], now);
    }
}

void fill(HWND dialog, ListState& state, const ListRows& rows) {
    HWND list = list_view(dialog);
    // Redraw is off while the rows are replaced, so the list is not repainted for each cell; it is
    // turned back on and the whole list invalidated at the end.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        for (std::size_t column = 0; column < rows.rows[i].size(); ++column) {
            set_cell(list, i, column, rows.rows[i][column]);
        }
    }
    // The greyed indices belong to the new rows and replace those of the previous fill.
    state.greyed = rows.greyed;
    // A selection index past the end is ignored, which leaves nothing selected.
    if (rows.selected && *rows.selected < rows.rows.size()) {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, *rows.selected, reinterpret_cast<LPARAM>(&item));
        SendMessageW(list, LVM_ENSUREVISIBLE, *rows.selected, FALSE);
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// A button that acts on a row is greyed while none is selected.
void enable_buttons(HWND dialog, const ListState& state) {
    const bool row = selected_row(dialog).has_value();
    for (std::size_t i = 0; i < state.buttons.size(); ++i) {
        // A button that does not act on a row stays enabled at all times.
        EnableWindow(GetDlgItem(dialog, list_button_id(i)), !state.buttons[i].acts_on_row || row);
    }
}

void press(HWND dialog, ListState& state, std::size_t button) {
    // The action gets the row's index as shown now; after a search, that is an index into the
    // searched rows.
    const std::optional<ListRows> now = (*state.act)(button, selected_row(dialog));
    if (!now) {
        // No rows back means the action is done with the dialog; run_list_dialog does not read the
        // IDOK result.
        EndDialog(dialog, IDOK);
        return;
    }
    fill(dialog, state, *now);
    // After an action the columns may also shrink, unlike while the user searches.
    fit_columns(dialog, state, false);
    enable_buttons(dialog, state);
    // Focus goes back to the list through WM_NEXTDLGCTL, so the dialog manager also updates the
    // default button.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list_view(dialog)), TRUE);
}

// Each change of the search box's text shows the rows the search gives for it.
void show_searched_rows(HWND dialog, ListState& state) {
    HWND box = GetDlgItem(dialog, list_search_id);
    // The buffer has room for the terminating NUL and is cut back to the length actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    fill(dialog, state, (*state.search)(text::from_wide(text)));
    fit_columns(dialog, state, true);
    enable_buttons(dialog, state);
}

// Greyed rows are drawn in the system's grey text colour; they stay selectable, and a selected
// one shows as selected.
LRESULT custom_draw(NMLVCUSTOMDRAW& draw, const ListState& state) {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        // Asking for item notifications here is what makes the item stage below come at all.
        return CDRF_NOTIFYITEMDRAW;
    }
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
        std::ranges::binary_search(state.greyed, draw.nmcd.dwItemSpec)) {
        draw.clrText = GetSysColor(COLOR_GRAYTEXT);
    }
    return CDRF_DODEFAULT;
}

// The list view sits above the buttons, as wide as the dialog's inside, first in the tab order
// after the search box.
void make_list_view(HWND dialog, const ListState& state) {
    const short top = list_top(state);
    RECT place{dialog_margin, top, static_cast<short>(dialog_margin + inside_width(state)),
               static_cast<short>(top + list_height)};
    // Dialog units become pixels of this dialog's font before the control is created.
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
    // Moving the list to the top of the z-order puts it first in the tab order, ahead of the
    // template's buttons; the search box, made later the same way, then goes before it.
    SetWindowPos(list, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void add_search_box(HWND dialog, const ListState& state) {
    RECT place{dialog_margin, dialog_margin,
               static_cast<short>(dialog_margin + inside_width(state)),
               static_cast<short>(dialog_margin + search_height)};
    MapDialogRect(dialog, &place);
    // The list view is passed as the control below the box, where the Down arrow moves the focus,
    // so the list must already exist.
    make_search_box(dialog, list_search_id, place, default_gui_font(), search_hint,
                    list_view(dialog));
}

INT_PTR CALLBACK list_procedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    auto* state = reinterpret_cast<ListState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            // The pointer is stored so that the later messages can find the state through
            // GetWindowLongPtrW above.
            SetWindowLongPtrW(dialog, DWLP_USER, l);
            state = reinterpret_cast<ListState*>(l);
            use_chinese_font(dialog);
            make_list_view(dialog, *state);
            if (*state->search) {
                add_search_box(dialog, *state);
            }
            fill(dialog, *state, *state->first);
            fit_columns(dialog, *state, false);
            enable_buttons(dialog, *state);
            // DM_SETDEFID names the default button's ID, so Enter presses it even while the focus
            // is in the search box.
            SendMessageW(dialog, DM_SETDEFID,
                         static_cast<WPARAM>(list_button_id(state->default_button)), 0);
            SetFocus(*state->search ? GetDlgItem(dialog, list_search_id) : list_view(dialog));
            // Returning FALSE stops the dialog manager from moving the focus to the first tab
            // stop.
            return FALSE;  // the focus is set
        case WM_NOTIFY: {
            const auto* note = reinterpret_cast<const NMHDR*>(l);
            if (note->idFrom != static_cast<UINT_PTR>(list_view_id)) {
                return FALSE;
            }
            if (note->code == NM_CUSTOMDRAW) {
                const LRESULT result = custom_draw(*reinterpret_cast<NMLVCUSTOMDRAW*>(l), *state);
                // A dialog procedure returns a notification's result through DWLP_MSGRESULT; the
                // TRUE returned below only says the message was handled.
                SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
            } else if (note->code == LVN_ITEMCHANGED) {
                // Any item change, including a move of the selection, rechecks which buttons are
                // enabled.
                enable_buttons(dialog, *state);
            } else if (note->code == NM_DBLCLK) {
                // A double click acts as the default button, on whatever row is selected at that
                // moment.
                press(dialog, *state, state->default_button);
            }
            return TRUE;
        }
        case WM_COMMAND: {
            const int id = LOWORD(w);
            if (id == list_search_id && HIWORD(w) == EN_CHANGE) {
                show_searched_rows(dialog, *state);
                return TRUE;
            }
            if (id == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            if (id == IDOK) {  // Enter with no default button left: the default one
                press(dialog, *state, state->default_button);
                return TRUE;
            }
            // IDs from 200 up to 200 plus the button count are the buttons; with 3 buttons, 200 to
            // 202 map to indices 0 to 2.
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
                     std::size_t default_button, const ListAction& act, const ListSearch& search) {
    // The list view class is registered before the dialog creates the control.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    // state lives in this stack frame for the whole modal call; the dialog only borrows it.
    ListState state{columns, &rows, buttons, default_button, &act, &search, {}};
    const auto width = static_cast<short>(dialog_margin + inside_width(state) + dialog_margin);
    const auto buttons_top = static_cast<short>(list_top(state) + list_height + dialog_margin);
    const auto height = static_cast<short>(buttons_top + dialog_button_height + dialog_margin);
    // The template counts only the buttons; the list and the search box are created later as
    // children.
    DialogTemplate list(text::to_wide(title), static_cast<int>(buttons.size()), width, height);
    std::vector<std::wstring> texts;
    for (const ListButton& button : buttons) {
        texts.push_back(text::to_wide(button.text));
    }
    // The buttons line up at the right, in order.
    int row_width = 0;
    for (const ListButton& button : buttons) {
        row_width += width_of_button(button.text) + button_gap;
    }
    // row_width counts one gap too many, which is added back here. Example: inside 330 with two
    // 50-unit buttons gives row_width 108, so left = margin + 226, and the second button ends at
    // margin + 330.
    auto left = static_cast<short>(width - dialog_margin - row_width + button_gap);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The default button gets the default style, matching the DM_SETDEFID sent at start.
        const DWORD kind = i == default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        const short button_width_here = width_of_button(buttons[i].text);
        list.add_item(kind | WS_TABSTOP, left, buttons_top, button_width_here, dialog_button_height,
                      list_button_id(i), button_class, texts[i]);
        left = static_cast<short>(left + button_width_here + button_gap);
    }
    // The dialog's result is not used; the caller learns what happened through its action
    // callback.
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), list.get(), owner, list_procedure,
                            reinterpret_cast<LPARAM>(&state));
}

}  // namespace pixtallo::ui::win32
