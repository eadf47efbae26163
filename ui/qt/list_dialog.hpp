#pragma once
// A modal list as a QDialog: a table of rows under the column headings, one row selected at a
// time, and a row of buttons beneath it. It stays open while a button's action runs.

#include <QWidget>
#include <span>
#include <string_view>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::qt {

// Runs the list over `parent` until a button's action closes it, or Escape.
void run_list_dialog(QWidget* parent, std::string_view title,
                     std::span<const std::string_view> columns, const ListRows& rows,
                     std::span<const ListButton> buttons, std::size_t default_button,
                     const ListAction& act, const ListSearch& search);

}  // namespace pixtallo::ui::qt
