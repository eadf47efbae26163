#include "ui/qt/suggestion_box.hpp"

#include <QCompleter>
#include <QLineEdit>

#include "ui/qt/qt_looks.hpp"

namespace pixtallo::ui::qt {

QComboBox* make_suggestion_box(const std::vector<std::string>& suggestions, const QString& text,
                               QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // what is typed never joins the suggestions
    for (const std::string& suggestion : suggestions) {
        box->addItem(from_utf8(suggestion));
    }
    auto* completer = new QCompleter(box->model(), box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchStartsWith);
    box->setCompleter(completer);
    box->setCurrentIndex(box->findText(text));  // -1 for a text of the user's own
    box->setEditText(text);
    return box;
}

void on_suggestion_picked(QComboBox* box, std::function<void(const QString& chosen)> picked) {
    // The box reports a completion taken from the completer's popup as activated too.
    QObject::connect(box, &QComboBox::activated, box, [box, picked = std::move(picked)](int index) {
        picked(box->itemText(index));
    });
}

}  // namespace pixtallo::ui::qt
