#pragma once
// A modal form as a real dialog of the dialog manager, built in memory: a label and an edit box
// for each field, OK (the default) and Cancel. The dialog manager gives Tab, Enter and Escape.

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::win32 {

// The control ID of the field at `index`: its edit box.
inline constexpr int form_field_id(std::size_t index) {
    return 100 + static_cast<int>(index);
}

// Runs the form over `owner` until it closes: the fields' texts, or none when it was cancelled.
std::optional<std::vector<std::string>> run_form_dialog(HWND owner, std::string_view title,
                                                        std::span<const FormField> fields);

}  // namespace pixtallo::ui::win32
