#pragma once
// The toolkit services on Qt 6 Widgets. Translation only: the window's rules live above it.

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <map>
#include <memory>

#include "ui/toolkit/toolkit_backend.hpp"

class QTimer;
class QWidget;

namespace pixtallo::ui::qt {

class TopLevelWindow;

class QtBackend final : public QObject, public ToolkitBackend {
  public:
    // Needs a QApplication.
    QtBackend();
    ~QtBackend() override;

    void set_event_sink(EventSink& sink) override { sink_ = &sink; }
    void create_window(const WindowLayout& layout, std::optional<Point> place) override;
    void create_control(const ControlLayout& layout) override;
    void set_parent(ControlId child, ControlId group) override;
    void raise(ControlId id) override;
    void show_control(ControlId id) override;
    void show_window() override;
    void close_window() override;
    void begin_window_drag() override;
    bool left_button_down() const override { return (buttons_ & Qt::LeftButton) != 0; }
    void set_focus(ControlId id) override;
    ControlId focus() const override;
    Rect geometry(ControlId id) const override;
    void set_geometry(ControlId id, const Rect& rect) override;
    std::string text(ControlId id) const override;
    void set_text(ControlId id, std::string_view text) override;
    int text_width(std::string_view text, const FontStyle& font) const override;
    int text_room(ControlId edit_box) const override;
    void set_text_fit(ControlId edit_box, const TextFit& fit) override;
    void set_text_dimmed(ControlId edit_box, bool dimmed) override;
    void set_tooltip(ControlId id, std::string_view text) override;
    void start_timer(ControlId id, int period_ms) override;
    void stop_timer(ControlId id) override;
    void start_ticker(int period_ms, Tick tick) override;
    void stop_ticker() override;
    void set_busy_cursor(bool busy) override;
    Point pointer_position() const override;
    Size client_size() const override;
    Rect window_rect() const override;
    Point client_origin() const override;
    Rect screen_geometry(ControlId id) const override;
    std::optional<Rect> primary_screen() const override;
    std::optional<std::size_t> popup_menu(Point screen, std::span<const MenuItem> items) override;
    bool set_clipboard_text(std::string_view text) override;
    void show_warning(std::string_view message) override;
    void show_message(std::string_view message) override;
    void beep() override;
    std::optional<std::vector<std::string>> ask_form(std::string_view title,
                                                     std::span<const FormField> fields,
                                                     const FormCheck& check) override;
    bool ask_to_proceed(std::string_view message, std::string_view stay,
                        std::string_view proceed) override;
    void show_list(std::string_view title, std::span<const std::string_view> columns,
                   const ListRows& rows, std::span<const ListButton> buttons,
                   std::size_t default_button, const ListAction& act,
                   const ListSearch& search) override;
    std::optional<std::string> ask_open_file(const FileChoice& choice) override;
    int run() override;

    // For tests and screenshots: the window and the widget of each control.
    QWidget* window() const;
    QWidget* widget(ControlId id) const { return widgets_.at(id); }

  protected:
    // Every key and mouse message for the window passes here before the control gets it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The control a widget belongs to; window_id for the window itself, -1 for anything else.
    ControlId control_of(const QObject* object) const;
    bool filter_key(QObject* watched, QEvent* event);
    bool filter_mouse(QObject* watched, QEvent* event);
    bool filter_context_menu(QObject* watched, QEvent* event);
    // A drag's mouse messages; true when the drag took the message.
    bool filter_drag(QEvent* event);
    // What a box or dialog opens over: the dialog open now (a list whose button opened it), else
    // the window.
    QWidget* dialog_owner() const;

    EventSink* sink_ = nullptr;
    std::unique_ptr<TopLevelWindow> window_;
    std::map<ControlId, QWidget*> widgets_;  // owned by the window
    std::map<ControlId, QTimer*> timers_;    // owned by this
    std::unique_ptr<QTimer> ticker_;         // made when first started
    QElapsedTimer ticker_clock_;
    Tick tick_;
    bool busy_cursor_ = false;  // the wait cursor is on the application's override stack
    QPoint press_position_;     // of the left press being handled, in screen co-ordinates
    Qt::MouseButtons buttons_;  // held, as the latest mouse event had them
    enum class Drag : std::uint8_t { None, Armed, Moving };
    Drag drag_ = Drag::None;
    QPoint drag_offset_;  // pointer minus the window's top-left while dragging
    QString message_title_;
};

}  // namespace pixtallo::ui::qt
