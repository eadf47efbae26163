#include "ui/qt/form_dialog.hpp"

#include <algorithm>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/qt_looks.hpp"

namespace pixtallo::ui::qt {
namespace {

constexpr int field_min_width = 320;
constexpr int multi_line_rows = 4;

// Ctrl+Enter in a multi-line box presses OK; Enter alone starts a new line there.
class CtrlEnterPressesOk final : public QObject {
  public:
    CtrlEnterPressesOk(QPushButton* ok, QObject* parent) : QObject(parent), ok_(ok) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                key->modifiers().testFlag(Qt::ControlModifier)) {
                ok_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QPushButton* ok_;
};

// One field's box, whichever kind it is.
struct FieldBox {
    QLineEdit* line = nullptr;
    QPlainTextEdit* lines = nullptr;
    QComboBox* choice = nullptr;

    QWidget* widget() const {
        if (line != nullptr) {
            return line;
        }
        return lines != nullptr ? static_cast<QWidget*>(lines) : choice;
    }
    std::string text() const {
        if (choice != nullptr) {
            return to_utf8(choice->currentText());
        }
        return to_utf8(line != nullptr ? line->text() : lines->toPlainText());
    }
    void select_all() const {
        if (line != nullptr) {
            line->selectAll();
        } else if (lines != nullptr) {
            lines->selectAll();
        }
    }
};

FieldBox make_box(const FormField& field, QWidget* parent) {
    if (!field.choices.empty()) {
        auto* choice = new QComboBox(parent);  // not editable: the text is one of the choices
        for (const std::string_view text : field.choices) {
            choice->addItem(from_utf8(text));
        }
        choice->setCurrentIndex(std::max(0, choice->findText(from_utf8(field.text))));
        return {nullptr, nullptr, choice};
    }
    if (field.lines == FieldLines::Single) {
        auto* line = new QLineEdit(from_utf8(field.text), parent);
        line->setMinimumWidth(field_min_width);
        return {line, nullptr, nullptr};
    }
    auto* lines = new QPlainTextEdit(from_utf8(field.text), parent);
    lines->setMinimumWidth(field_min_width);
    lines->setTabChangesFocus(true);  // Tab moves on, as in the one-line fields
    const int frame =
        lines->frameWidth() * 2 + static_cast<int>(lines->document()->documentMargin() * 2);
    lines->setFixedHeight(lines->fontMetrics().lineSpacing() * multi_line_rows + frame);
    return {nullptr, lines, nullptr};
}

}  // namespace

std::optional<std::vector<std::string>> run_form_dialog(QWidget* parent, std::string_view title,
                                                        std::span<const FormField> fields,
                                                        const FormCheck& check) {
    QDialog dialog(parent);
    dialog.setWindowTitle(from_utf8(title));
    auto* column = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;  // the labels take the width their text needs
    column->addLayout(form);
    auto* problems = new QLabel(&dialog);
    QPalette red = problems->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    problems->setPalette(red);
    problems->setTextFormat(Qt::PlainText);
    problems->hide();
    column->addWidget(problems);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    column->addWidget(buttons);
    auto* ctrl_enter = new CtrlEnterPressesOk(buttons->button(QDialogButtonBox::Ok), &dialog);

    std::vector<FieldBox> boxes;
    for (const FormField& field : fields) {
        const FieldBox box = make_box(field, &dialog);
        if (box.lines != nullptr) {
            box.lines->installEventFilter(ctrl_enter);
        }
        form->addRow(from_utf8(field.label), box.widget());
        boxes.push_back(box);
    }
    std::vector<std::string> texts;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        texts.clear();
        for (const FieldBox& box : boxes) {
            texts.push_back(box.text());
        }
        const std::vector<FormProblem> found = check(texts);
        if (found.empty()) {
            dialog.accept();
            return;
        }
        QStringList lines;
        const FormProblem* focused = nullptr;
        for (const FormProblem& problem : found) {
            lines << from_utf8(problem.message);
            if (focused == nullptr && problem.field) {
                focused = &problem;
            }
        }
        problems->setText(lines.join(u'\n'));
        problems->show();
        if (focused != nullptr) {
            const FieldBox& box = boxes.at(*focused->field);
            box.widget()->setFocus(Qt::OtherFocusReason);
            box.select_all();
        }
        dialog.adjustSize();  // room for the list
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return texts;
}

}  // namespace pixtallo::ui::qt
