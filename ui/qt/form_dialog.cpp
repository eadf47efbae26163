#include "ui/qt/form_dialog.hpp"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/qt_looks.hpp"
#include "ui/qt/suggestion_box.hpp"
#include "ui/toolkit/form_grid.hpp"

namespace pixtallo::ui::qt {
namespace {

constexpr int field_min_width = 320;
constexpr int multi_line_rows = 4;
constexpr int cell_gap = 2;  // between a grid's cells, so its rows read as a table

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

// One field's box, whichever kind it is: a combo box is a choice, or with suggestions editable.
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
    void set_text(const QString& text) const {
        if (line != nullptr) {
            line->setText(text);
        } else if (lines != nullptr) {
            lines->setPlainText(text);
        } else if (choice->isEditable()) {
            choice->setCurrentIndex(choice->findText(text));
            choice->setEditText(text);
        } else if (const int index = choice->findText(text); index >= 0) {
            choice->setCurrentIndex(index);  // a choice takes only one of its own texts
        }
    }
    void select_all() const {
        if (line != nullptr) {
            line->selectAll();
        } else if (lines != nullptr) {
            lines->selectAll();
        } else if (choice->isEditable()) {
            choice->lineEdit()->selectAll();
        }
    }
};

// The width of `characters` Chinese characters in the box's font.
int chinese_width(const QWidget* box, int characters) {
    const QString sample(characters, QChar(0x6C49));  // 汉, a Chinese character's advance
    return box->fontMetrics().horizontalAdvance(sample);
}

// A cell's box: as wide as its column's characters, its frame, the text's margins (2 pixels a
// side in a QLineEdit) and the caret after the last character.
void fit_cell(QLineEdit* line, const FormCell& cell) {
    const int frame = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line);
    line->setFixedWidth(chinese_width(line, cell.width) + 2 * (frame + 2) + 2);
}

// A suggestion box in a cell: the characters and the caret, with the style's frame and arrow.
void fit_cell(QComboBox* box, const FormCell& cell) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    const QSize text(chinese_width(box, cell.width) + 2, box->fontMetrics().height());
    box->setFixedWidth(
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width());
}

FieldBox make_box(const FormField& field, QWidget* parent) {
    if (!field.choices.empty()) {
        auto* choice = new QComboBox(parent);  // not editable: the text is one of the choices
        for (const std::string_view text : field.choices) {
            choice->addItem(from_utf8(text));
        }
        choice->setCurrentIndex(std::max(0, choice->findText(from_utf8(field.text))));
        return {nullptr, nullptr, choice};
    }
    if (!field.suggestions.empty()) {
        QComboBox* box = make_suggestion_box(field.suggestions, from_utf8(field.text), parent);
        if (field.cell) {
            fit_cell(box, *field.cell);
        } else {
            box->setMinimumWidth(field_min_width);
        }
        return {nullptr, nullptr, box};
    }
    if (field.lines == FieldLines::Single) {
        auto* line = new QLineEdit(from_utf8(field.text), parent);
        if (field.cell) {
            fit_cell(line, *field.cell);
        } else {
            line->setMinimumWidth(field_min_width);
        }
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

    // The labelled fields before the grid, the grid (the headings, then each row's number and
    // cells), and the labelled fields after it.
    const std::optional<FormGrid> grid = form_grid(fields);
    QGridLayout* cells = nullptr;
    if (grid) {
        cells = new QGridLayout;
        cells->setHorizontalSpacing(cell_gap);
        cells->setVerticalSpacing(cell_gap);
        for (std::size_t c = 0; c < grid->columns.size(); ++c) {
            cells->addWidget(new QLabel(from_utf8(grid->columns[c].heading), &dialog), 0,
                             static_cast<int>(c) + 1, Qt::AlignCenter);
        }
        for (std::size_t row = 0; row < grid->rows; ++row) {
            cells->addWidget(new QLabel(QString::number(row + 1), &dialog),
                             static_cast<int>(row) + 1, 0, Qt::AlignRight | Qt::AlignVCenter);
        }
        column->insertLayout(1, cells);
    }
    auto* after = new QFormLayout;
    column->insertLayout(grid ? 2 : 1, after);

    std::vector<FieldBox> boxes;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FormField& field = fields[i];
        const FieldBox box = make_box(field, &dialog);
        if (box.lines != nullptr) {
            box.lines->installEventFilter(ctrl_enter);
        }
        box.widget()->setAccessibleName(from_utf8(field.label));
        if (grid && grid->holds(i)) {
            const std::size_t cell = i - grid->first;
            cells->addWidget(box.widget(), static_cast<int>(cell / grid->columns.size()) + 1,
                             static_cast<int>(cell % grid->columns.size()) + 1);
        } else {
            (grid && i > grid->first ? after : form)->addRow(from_utf8(field.label), box.widget());
        }
        if (!boxes.empty()) {
            QWidget::setTabOrder(boxes.back().widget(), box.widget());  // down the fields
        }
        boxes.push_back(box);
    }
    // A suggestion picked writes what it brings into the other fields, whatever their kind.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].suggestions.empty() || !fields[i].fills) {
            continue;
        }
        on_suggestion_picked(boxes[i].choice,
                             [&boxes, &fills = fields[i].fills](const QString& chosen) {
                                 for (const FieldFill& fill : fills(to_utf8(chosen))) {
                                     if (fill.field < boxes.size()) {
                                         boxes[fill.field].set_text(from_utf8(fill.text));
                                     }
                                 }
                             });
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
    if (!boxes.empty()) {
        // The form opens in its first field, its text selected as Tab selects it; the buttons,
        // made first, would otherwise lead the focus chain.
        boxes.front().widget()->setFocus(Qt::TabFocusReason);
        boxes.front().select_all();
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return texts;
}

}  // namespace pixtallo::ui::qt
