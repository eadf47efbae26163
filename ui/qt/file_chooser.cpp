/*
 * Builds and runs Qt's open-file dialog, with a filter for the choice's patterns when it has any
 * and then one for every file, and returns the chosen path in UTF-8 with the system's separators.
 */
#include "ui/qt/file_chooser.hpp"

#include <QDir>
#include <QFileDialog>

#include "ui/qt/qt_looks.hpp"

namespace pixtallo::ui::qt {

std::optional<std::string> run_file_chooser(QWidget* parent, const FileChoice& choice) {
    QFileDialog dialog(parent, from_utf8(choice.title), from_utf8(choice.folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    if (!choice.patterns.empty()) {
        QStringList patterns;
        for (const std::string_view pattern : choice.patterns) {
            patterns << from_utf8(pattern);
        }
        filters << from_utf8(choice.kind) + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    filters << QStringLiteral("所有文件 (*)");
    dialog.setNameFilters(filters);
    // An accepted dialog with no file selected counts as cancelled, so front() below is never
    // called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return to_utf8(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

}  // namespace pixtallo::ui::qt
