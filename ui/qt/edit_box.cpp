#include "ui/qt/edit_box.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace pixtallo::ui::qt {
namespace {

// QLineEdit keeps this much room on each side of its text, and one pixel for the caret.
constexpr int line_edit_margin = 2;
constexpr int caret_width = 1;

}  // namespace

EditBox::EditBox(QColor colour, QWidget* parent) : QLineEdit(parent), colour_(colour) {}

void EditBox::set_elided(bool elided) {
    elided_ = elided;
    update();
}

void EditBox::set_dimmed(bool dimmed) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, dimmed ? QColor(Qt::gray) : colour_);
    setPalette(colours);
}

int EditBox::text_room() const {
    return text_area().width() - caret_width;
}

QRect EditBox::text_area() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins())
        .adjusted(line_edit_margin, 0, -line_edit_margin, 0);
}

void EditBox::paintEvent(QPaintEvent* event) {
    if (!elided_ || hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame as the line edit draws it, then the text cut where it leaves the box.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = text_area();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

}  // namespace pixtallo::ui::qt
