/*
 * Parses the content into a document once, when it is set, then builds its layout lazily from the
 * current font and the frame's contents rectangle; painting and hit-testing both read that one
 * layout. New content or a font change drops the cached layout, and new content also clears the
 * hover. Mouse moves and leaving update the hovered link, which drives the underline and the
 * pointer shape. A left press on a link with a non-empty address calls the handler.
 */
#include "ui/qt/hypertext_view.hpp"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "ui/qt/qt_looks.hpp"

namespace pixtallo::ui::qt {
namespace {

const QColor link_colour(Qt::blue);  // "a:link" and "a:hover": color:blue

QRect to_qrect(const Rect& box) {
    return {box.left, box.top, box.width, box.height};
}

}  // namespace

HypertextView::HypertextView(bool with_border, QWidget* parent) : QFrame(parent) {
    if (with_border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);  // the thin static edge
        setLineWidth(1);
    }
    setFont(default_font());  // "body": 9 pt 宋体, black
    setMouseTracking(true);
}

void HypertextView::set_content(std::string_view content) {
    content_ = content;
    document_ = parse_hypertext(content);
    // The hovered index refers to the old document's links, so it is dropped with them.
    hovered_.reset();
    layout_.reset();
    update();
}

const HypertextLayout& HypertextView::layout() const {
    if (!layout_) {
        const QFontMetrics metrics(font());
        const QRect contents = contentsRect();
        layout_.emplace(
            document_, Point{contents.left(), contents.top()}, metrics.lineSpacing(),
            [&](std::string_view text) { return metrics.horizontalAdvance(from_utf8(text)); });
    }
    return *layout_;
}

std::optional<std::size_t> HypertextView::link_at(QPoint point) const {
    return layout().link_at(document_, {point.x(), point.y()});
}

QRect HypertextView::link_rect(std::size_t index) const {
    return to_qrect(layout().link_box(document_, index));
}

void HypertextView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    const QFontMetrics metrics(font());
    for (const PlacedRun& placed : layout().placed()) {
        const Run& run = document_.runs[placed.run];
        QFont look = font();
        // The has_value test keeps runs without a link plain when nothing is hovered, since two
        // empty optionals compare equal.
        look.setUnderline(run.link.has_value() && run.link == hovered_);  // "a:hover"
        painter.setFont(look);
        painter.setPen(run.link ? link_colour : QColor(Qt::black));
        painter.drawText(placed.box.left, placed.box.top + metrics.ascent(), from_utf8(run.text));
    }
}

void HypertextView::mousePressEvent(QMouseEvent* event) {
    event->accept();  // the press never travels on to the window below
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const auto link = link_at(event->position().toPoint());
    // A link with an empty address is drawn as a link but opens nothing, and the handler may be
    // unset.
    if (link && !document_.links[*link].empty() && link_pressed_) {
        link_pressed_(document_.links[*link]);
    }
}

void HypertextView::mouseMoveEvent(QMouseEvent* event) {
    hover(link_at(event->position().toPoint()));
    QFrame::mouseMoveEvent(event);
}

void HypertextView::leaveEvent(QEvent* event) {
    hover(std::nullopt);
    QFrame::leaveEvent(event);
}

void HypertextView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Widths and line spacing depend on the font, so the layout is rebuilt on its next use.
        layout_.reset();
    }
    QFrame::changeEvent(event);
}

void HypertextView::hover(std::optional<std::size_t> link) {
    // Repeated moves over the same link skip the cursor change and the repaint.
    if (link == hovered_) {
        return;
    }
    hovered_ = link;
    const bool opens = link && !document_.links[*link].empty();
    setCursor(opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

}  // namespace pixtallo::ui::qt
