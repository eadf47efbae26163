#pragma once
// A modal form as a real dialog of the dialog manager, built in memory: a label and an edit box
// for each field (several lines high for a multi-line field; a drop-down list for a choice; an
// editable drop-down that completes what is typed for a field with suggestions), the
// grid's cells under their headings, a red list of problems, OK (the default) and Cancel. The
// dialog manager gives Tab, Enter and Escape; the labels take the width their text needs in the
// dialog's font.

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::win32 {

// The control ID of the field at `index`: its edit box or combo box.
inline constexpr int form_field_id(std::size_t index) {
    return 100 + static_cast<int>(index);
}
// The control ID of the label of the field at `index`.
inline constexpr int form_label_id(std::size_t index) {
    return 300 + static_cast<int>(index);
}
// The control IDs of the grid's column headings and of its rows' numbers. A cell's label is
// there, before its box, to name it for assistive tools, but takes no room.
inline constexpr int form_heading_id(std::size_t column) {
    return 500 + static_cast<int>(column);
}
inline constexpr int form_row_number_id(std::size_t row) {
    return 600 + static_cast<int>(row);
}
// The control ID of the static control that lists the problems of a refused OK; hidden until then.
inline constexpr int form_problems_id = 99;

// Runs the form over `owner` until it closes: OK is taken only once `check` finds no problem;
// otherwise the form lists them and stays open. The fields' texts, or none when it was cancelled.
std::optional<std::vector<std::string>> run_form_dialog(HWND owner, std::string_view title,
                                                        std::span<const FormField> fields,
                                                        const FormCheck& check);

}  // namespace pixtallo::ui::win32
