// The popup menu, the clipboard, the message box, the beep, the question, the form, the list and
// the file chooser of QtBackend.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "ui/qt/file_chooser.hpp"
#include "ui/qt/form_dialog.hpp"
#include "ui/qt/list_dialog.hpp"
#include "ui/qt/qt_backend.hpp"
#include "ui/qt/qt_looks.hpp"
#include "ui/qt/top_level_window.hpp"

namespace pixtallo::ui::qt {
// Returns the position in `items` of the chosen item, or nullopt when the menu is dismissed.
// Separators get no entry in `actions`, so positions still match `items`: for {Copy, Paste with a
// separator before it}, choosing Paste returns 1.
std::optional<std::size_t> QtBackend::popup_menu(Point screen, std::span<const MenuItem> items) {
    QMenu menu(window_.get());
    std::vector<QAction*> actions;
    for (const MenuItem& item : items) {
        if (item.separator_before) {
            menu.addSeparator();
        }
        // The text after a tab is shown as the item's shortcut.
        QString text = from_utf8(item.text);
        if (!item.shortcut.empty()) {
            text += u'\t' + from_utf8(item.shortcut);
        }
        QAction* action = menu.addAction(text);
        action->setEnabled(item.enabled);
        actions.push_back(action);
    }
    // Blocks in a nested event loop until an item is picked or the menu closes; a disabled item
    // cannot be picked, so its index is never returned.
    QAction* chosen = menu.exec(QPoint(screen.x, screen.y));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == chosen) {
            return i;
        }
    }
    return std::nullopt;
}

bool QtBackend::set_clipboard_text(std::string_view text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // With no clipboard the caller learns of it through false; once one exists, setting the text
    // counts as success.
    if (clipboard == nullptr) {
        return false;
    }
    clipboard->setText(from_utf8(text));
    return true;
}

void QtBackend::show_warning(std::string_view message) {
    // The title stays empty until create_window has stored the layout's message title.
    QMessageBox::warning(dialog_owner(), message_title_, from_utf8(message));
}

void QtBackend::show_message(std::string_view message) {
    QMessageBox::information(dialog_owner(), message_title_, from_utf8(message));
}

void QtBackend::beep() {
    QApplication::beep();
}

// True only when the proceed button is clicked.
bool QtBackend::ask_to_proceed(std::string_view message, std::string_view stay,
                               std::string_view proceed) {
    QMessageBox box(QMessageBox::Warning, message_title_, from_utf8(message), QMessageBox::NoButton,
                    dialog_owner());
    QPushButton* stay_button = box.addButton(from_utf8(stay), QMessageBox::RejectRole);
    QPushButton* proceed_button = box.addButton(from_utf8(proceed), QMessageBox::AcceptRole);
    // Stay is both the default and the Escape button, so Enter, Escape and closing the box all
    // keep the user where they are.
    box.setDefaultButton(stay_button);
    box.setEscapeButton(stay_button);
    box.exec();
    return box.clickedButton() == proceed_button;
}

std::optional<std::vector<std::string>> QtBackend::ask_form(std::string_view title,
                                                            std::span<const FormField> fields,
                                                            const FormCheck& check) {
    return run_form_dialog(dialog_owner(), title, fields, check);
}

void QtBackend::show_list(std::string_view title, std::span<const std::string_view> columns,
                          const ListRows& rows, std::span<const ListButton> buttons,
                          std::size_t default_button, const ListAction& act,
                          const ListSearch& search) {
    run_list_dialog(dialog_owner(), title, columns, rows, buttons, default_button, act, search);
}

// The active modal widget is the dialog open now, so a message raised from a list's button action
// is owned by that list rather than by the window behind it.
QWidget* QtBackend::dialog_owner() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : window_.get();
}

std::optional<std::string> QtBackend::ask_open_file(const FileChoice& choice) {
    return run_file_chooser(dialog_owner(), choice);
}

}  // namespace pixtallo::ui::qt
