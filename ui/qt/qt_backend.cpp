#include "ui/qt/qt_backend.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "ui/layout/pictures.hpp"
#include "ui/qt/edit_box.hpp"
#include "ui/qt/hypertext_view.hpp"
#include "ui/qt/picture_box.hpp"
#include "ui/qt/qt_looks.hpp"
#include "ui/qt/top_level_window.hpp"

namespace pixtallo::ui::qt {
namespace {

const char* const control_property = "pixtallo_control";

QIcon window_icon() {
    const auto& argb = window_icon_argb();
    const QImage image(reinterpret_cast<const uchar*>(argb.data()), icon_size, icon_size,
                       QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image.copy()));
}

// A button's caption may break into lines; a carriage return before a line feed is not shown.
QString caption(std::string_view text) {
    return from_utf8(text).remove(u'\r');
}

QWidget* make_widget(const ControlLayout& layout, QWidget* parent) {
    switch (layout.kind) {
        case Kind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);  // "&" shows as it is
            label->setWordWrap(false);            // one line, cut at the edges
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setText(from_utf8(layout.text));
            return label;
        }
        case Kind::EditBox: {
            auto* edit = new EditBox(text_colour(layout.text_colour), parent);
            edit->setFrame(true);
            edit->setAlignment(layout.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            edit->setText(from_utf8(layout.text));
            return edit;
        }
        case Kind::Button: {
            auto* button = new QPushButton(caption(layout.text), parent);
            button->setAutoDefault(false);  // no default button: Enter never clicks
            return button;
        }
        case Kind::GroupBox:
            return new QGroupBox(from_utf8(layout.text), parent);
        case Kind::PicBox:
            return new PictureBox(banner_jpeg(), parent);
        case Kind::SimpleHtml: {
            auto* view = new HypertextView(layout.has_border, parent);
            view->set_content(layout.text);
            return view;
        }
        case Kind::Timer:  // holds the timer's place only; never shown
        case Kind::Window:
            return new QWidget(parent);
    }
    return nullptr;
}

// Text colour goes in the palette role the widget draws its text with.
void apply_looks(QWidget* widget, const ControlLayout& layout) {
    // Set on every control, so none inherits a group box's font or colour.
    widget->setFont(song_font(layout.font.value_or(default_font_style)));
    QPalette palette = widget->palette();
    const QColor colour = text_colour(layout.text_colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    if (layout.kind == Kind::EditBox) {
        palette.setColor(QPalette::Base, Qt::white);
    }
    widget->setPalette(palette);
}

}  // namespace

QtBackend::QtBackend() {
    QApplication::instance()->installEventFilter(this);
}

QtBackend::~QtBackend() {
    QApplication::instance()->removeEventFilter(this);
    for (const auto& [id, timer] : timers_) {
        delete timer;
    }
    set_busy_cursor(false);
}

QWidget* QtBackend::window() const {
    return window_.get();
}

void QtBackend::create_window(const WindowLayout& layout, std::optional<Point> place) {
    window_ = std::make_unique<TopLevelWindow>();
    window_->setWindowTitle(from_utf8(layout.title));
    message_title_ = from_utf8(layout.message_title);
    window_->setWindowIcon(window_icon());
    window_->setFont(default_font());
    window_->setFixedSize(layout.client_size.width, layout.client_size.height);
    if (place) {
        window_->move(place->x, place->y);  // a top level's pos() is its frame's corner
    }
    window_->setProperty(control_property, window_id);
}

void QtBackend::create_control(const ControlLayout& layout) {
    QWidget* widget = make_widget(layout, window_.get());
    widget->hide();
    widget->setObjectName(from_utf8(layout.name));
    widget->setAccessibleName(from_utf8(layout.name));
    widget->setProperty(control_property, layout.id);
    widget->setGeometry(layout.rect.left, layout.rect.top, layout.rect.width, layout.rect.height);
    widget->setFocusPolicy(layout.tab_stop() ? Qt::StrongFocus : Qt::NoFocus);
    apply_looks(widget, layout);
    widgets_[layout.id] = widget;
    if (layout.kind == Kind::Timer) {
        auto* timer = new QTimer();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, this,
                         [this, id = layout.id] { sink_->timer_ticked(id); });
        timers_[layout.id] = timer;
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QObject::connect(button, &QPushButton::clicked, this,
                         [this, id = layout.id] { sink_->clicked(id); });
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Only the user's edits: textEdited is not emitted for a text the program sets.
        QObject::connect(edit, &QLineEdit::textEdited, this,
                         [this, id = layout.id] { sink_->text_edited(id); });
    }
    if (auto* view = dynamic_cast<HypertextView*>(widget)) {
        view->on_link_pressed(
            [this, id = layout.id](std::string_view address) { sink_->link_pressed(id, address); });
    }
}

void QtBackend::set_parent(ControlId child, ControlId group) {
    QWidget* widget = widgets_.at(child);
    const QRect place = widget->geometry();
    widget->setParent(widgets_.at(group));
    widget->setGeometry(place);  // the stored left and top, now from the group box's corner
    widget->hide();
}

void QtBackend::raise(ControlId id) {
    widgets_.at(id)->raise();
}

void QtBackend::show_control(ControlId id) {
    widgets_.at(id)->show();
}

void QtBackend::show_window() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtBackend::close_window() {
    window_->close();
}

// Only armed here: the drag starts at the first motion with the button still held. A system
// move asked for once the button is up (a quick click, a tap) waits for a release that already
// happened, and the window would follow the pointer, and keep the keys, until the next click.
void QtBackend::begin_window_drag() {
    drag_ = Drag::Armed;
    // From the press itself: by the time it is handled the pointer may have moved on.
    drag_offset_ = press_position_ - window_->pos();
}

bool QtBackend::filter_drag(QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool moving = drag_ == Drag::Moving;
        drag_ = Drag::None;
        return moving;
    }
    if (event->type() != QEvent::MouseMove) {
        return false;
    }
    if ((mouse->buttons() & Qt::LeftButton) == 0) {
        drag_ = Drag::None;  // the release went elsewhere
        return false;
    }
    if (drag_ == Drag::Armed) {
        // Where the desktop moves windows itself, it does; elsewhere (no window manager) the
        // window follows the pointer here until the button is released.
        const bool system =
            window_->windowHandle() != nullptr && window_->windowHandle()->startSystemMove();
        drag_ = system ? Drag::None : Drag::Moving;
        if (system) {
            return true;
        }
    }
    window_->move(mouse->globalPosition().toPoint() - drag_offset_);
    return true;
}

void QtBackend::set_focus(ControlId id) {
    widgets_.at(id)->setFocus(Qt::TabFocusReason);
}

ControlId QtBackend::focus() const {
    const ControlId id = control_of(QApplication::focusWidget());
    return id > 0 ? id : window_id;
}

Rect QtBackend::geometry(ControlId id) const {
    const QRect rect = widgets_.at(id)->geometry();
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

void QtBackend::set_geometry(ControlId id, const Rect& rect) {
    widgets_.at(id)->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

std::string QtBackend::text(ControlId id) const {
    QWidget* widget = widgets_.at(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return to_utf8(edit->text());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return to_utf8(label->text());
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return to_utf8(button->text());
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        return to_utf8(group->title());
    }
    if (auto* view = dynamic_cast<HypertextView*>(widget)) {
        return view->content();
    }
    return {};
}

void QtBackend::set_text(ControlId id, std::string_view text) {
    QWidget* widget = widgets_.at(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(from_utf8(text));
        // Shown from its first character, as a native edit box shows a text set by the program;
        // setText leaves the caret, and so the view, at the end.
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(from_utf8(text));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(caption(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(from_utf8(text));
    } else if (auto* view = dynamic_cast<HypertextView*>(widget)) {
        view->set_content(text);
    }
}

int QtBackend::text_width(std::string_view text, const FontStyle& font) const {
    return QFontMetrics(song_font(font)).horizontalAdvance(from_utf8(text));
}

int QtBackend::text_room(ControlId edit_box) const {
    return static_cast<const EditBox*>(widgets_.at(edit_box))->text_room();
}

void QtBackend::set_text_fit(ControlId edit_box, const TextFit& fit) {
    auto* edit = static_cast<EditBox*>(widgets_.at(edit_box));
    edit->setFont(song_font(fit.font));
    edit->set_elided(fit.elided);
    edit->setToolTip(from_utf8(fit.tooltip));
}

void QtBackend::set_text_dimmed(ControlId edit_box, bool dimmed) {
    static_cast<EditBox*>(widgets_.at(edit_box))->set_dimmed(dimmed);
}

void QtBackend::set_tooltip(ControlId id, std::string_view text) {
    widgets_.at(id)->setToolTip(from_utf8(text));
}

void QtBackend::start_timer(ControlId id, int period_ms) {
    timers_.at(id)->start(period_ms);
}

void QtBackend::stop_timer(ControlId id) {
    timers_.at(id)->stop();
}

Point QtBackend::pointer_position() const {
    const QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}

Size QtBackend::client_size() const {
    return {window_->width(), window_->height()};
}

Rect QtBackend::window_rect() const {
    const QRect frame = window_->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

Point QtBackend::client_origin() const {
    const QPoint origin = window_->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

Rect QtBackend::screen_geometry(ControlId id) const {
    const QWidget* widget = id == window_id ? window_.get() : widgets_.at(id);
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), widget->width(), widget->height()};
}

std::optional<Rect> QtBackend::primary_screen() const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return std::nullopt;  // the last screen unplugged
    }
    const QRect screen = primary->geometry();
    return Rect{screen.x(), screen.y(), screen.width(), screen.height()};
}

int QtBackend::run() {
    return QApplication::exec();
}

ControlId QtBackend::control_of(const QObject* object) const {
    // A menu, a dialog or any other top level the program opens has its own keys and mouse, even
    // when its parent is one of the window's controls.
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget == nullptr || widget->window() != window_.get()) {
        return -1;
    }
    for (; object != nullptr; object = object->parent()) {
        const QVariant id = object->property(control_property);
        if (id.isValid()) {
            return id.toInt();
        }
    }
    return -1;
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
    if (sink_ == nullptr || window_ == nullptr || !watched->isWidgetType()) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            return filter_key(watched, event);
        case QEvent::ContextMenu:
            return filter_context_menu(watched, event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:  // the second press of a double-click
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return filter_mouse(watched, event);
        default:
            return false;
    }
}

bool QtBackend::filter_key(QObject* watched, QEvent* event) {
    if (control_of(watched) < 0) {
        return false;
    }
    const auto* key_event = static_cast<QKeyEvent*>(event);
    if (key_event->key() == Qt::Key_F10 && key_event->modifiers() == Qt::ShiftModifier) {
        // The keyboard's context-menu request, as the Menu key makes it, through the same path as
        // a right-click, so edit boxes keep their own menu (opened at the event's place).
        auto* widget = static_cast<QWidget*>(watched);
        const QPoint centre = widget->rect().center();
        QCoreApplication::postEvent(widget,
                                    new QContextMenuEvent(QContextMenuEvent::Keyboard, centre,
                                                          widget->mapToGlobal(centre)));
        return true;
    }
    KeyPress key{Key::Other, (key_event->modifiers() & Qt::ShiftModifier) != 0,
                 (key_event->modifiers() & Qt::ControlModifier) != 0};
    switch (key_event->key()) {
        case Qt::Key_Escape:
            key.key = Key::Escape;
            break;
        case Qt::Key_Tab:
            key.key = Key::Tab;
            break;
        case Qt::Key_Backtab:
            key.key = Key::Tab;
            key.shift = true;
            break;
        case Qt::Key_C:
            key.key = Key::C;
            break;
        case Qt::Key_H:
            key.key = Key::H;
            break;
        case Qt::Key_K:
            key.key = Key::K;
            break;
        case Qt::Key_O:
            key.key = Key::O;
            break;
        case Qt::Key_P:
            key.key = Key::P;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key.key = Key::Enter;
            break;
        case Qt::Key_F1:
            key.key = Key::F1;
            break;
        default:
            break;
    }
    return sink_->key_pressed(key);
}

bool QtBackend::filter_context_menu(QObject* watched, QEvent* event) {
    const ControlId target = control_of(watched);
    if (target < 0) {
        return false;
    }
    const auto* request = static_cast<QContextMenuEvent*>(event);
    const QPoint at = request->globalPos();
    const std::optional<Point> screen = request->reason() == QContextMenuEvent::Keyboard
                                            ? std::nullopt
                                            : std::optional(Point{at.x(), at.y()});
    if (sink_->context_menu_requested(target, screen)) {
        return true;
    }
    // Declined: an edit box shows its own menu; any other control has none, and the request must
    // not travel on to its parent, which would open the window's menu after all.
    return qobject_cast<QLineEdit*>(static_cast<QWidget*>(watched)) == nullptr;
}

bool QtBackend::filter_mouse(QObject* watched, QEvent* event) {
    buttons_ = static_cast<QMouseEvent*>(event)->buttons();
    if (drag_ != Drag::None && filter_drag(event)) {
        return true;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const ControlId target = control_of(watched);
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press || mouse->button() != Qt::LeftButton || target < 0) {
        return false;
    }
    press_position_ = mouse->globalPosition().toPoint();
    const QPoint at = mouse->position().toPoint();
    const Qt::KeyboardModifiers held = mouse->modifiers();
    const int modifiers = ((held & Qt::ControlModifier) ? modifier_ctrl : 0) +
                          ((held & Qt::ShiftModifier) ? modifier_shift : 0) +
                          ((held & Qt::AltModifier) ? modifier_alt : 0);
    return sink_->left_pressed(target, {at.x(), at.y()}, modifiers) == PressOutcome::Swallow;
}

}  // namespace pixtallo::ui::qt
