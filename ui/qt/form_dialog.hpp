#pragma once
// A modal form as a QDialog: a label and a box for each field (a QLineEdit, a QPlainTextEdit a
// few lines high for a multi-line field, or a QComboBox for a choice), a red list of problems
// above OK and Cancel.

#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::qt {

// Runs the form over `parent` until it closes: OK is taken only once `check` finds no problem;
// otherwise the form lists them and stays open. The fields' texts, or none when it was cancelled.
std::optional<std::vector<std::string>> run_form_dialog(QWidget* parent, std::string_view title,
                                                        std::span<const FormField> fields,
                                                        const FormCheck& check);

}  // namespace pixtallo::ui::qt
