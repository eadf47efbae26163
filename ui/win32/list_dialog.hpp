#pragma once
// A modal list as a real dialog of the dialog manager, built in memory: a report-style list view
// (one row selected at a time, greyed rows in grey) above a row of push buttons, and with a
// search, a search box above it all. It stays open while a button's action runs; the dialog
// manager gives Tab, Enter (the default button, from the search box too) and Escape.

#include <windows.h>

#include <span>
#include <string_view>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::win32 {

// The control IDs of the search box, of the list view, and of the button at `index`.
inline constexpr int list_search_id = 97;
inline constexpr int list_view_id = 98;
inline constexpr int list_button_id(std::size_t index) {
    return 200 + static_cast<int>(index);
}

// Runs the list over `owner` until a button's action closes it, or Escape. With `search` set, the
// search box has the focus at first, and every change of its text shows the rows `search` gives.
void run_list_dialog(HWND owner, std::string_view title, std::span<const std::string_view> columns,
                     const ListRows& rows, std::span<const ListButton> buttons,
                     std::size_t default_button, const ListAction& act, const ListSearch& search);

}  // namespace pixtallo::ui::win32
