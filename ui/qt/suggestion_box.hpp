#pragma once
// A form field with suggestions: an editable QComboBox typed like a line edit, its drop-down the
// suggestions in order, completing what is typed from a popup of those that start with it
// (ignoring case).

#include <QComboBox>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace pixtallo::ui::qt {

// The box, opening with `text` whether or not it is one of the suggestions.
QComboBox* make_suggestion_box(const std::vector<std::string>& suggestions, const QString& text,
                               QWidget* parent);

// Calls `picked` with the suggestion the user picks, from the drop-down or the completer's popup;
// never for a text only typed.
void on_suggestion_picked(QComboBox* box, std::function<void(const QString& chosen)> picked);

}  // namespace pixtallo::ui::qt
