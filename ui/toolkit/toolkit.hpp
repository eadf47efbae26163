#pragma once
// The one door from the window logic into the windowing toolkit, with the rules every adapter
// promises kept here, once: geometry is cut to the toolkit's limits, a timer's interval follows
// the timer rules, texts pass through unchanged, a press position is two unsigned 16-bit values,
// the window opens centred, a drag starts only while the button is held, and the keyboard's menu
// opens at the focused control's centre.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui {

inline constexpr int max_coordinate = 32627;

// A written left or top is cut to -32627..32627, a width or height to 0..32627.
int clamp_position(std::int64_t value) noexcept;
int clamp_extent(std::int64_t value) noexcept;

// A left-button event's position inside its control, each co-ordinate taken as an unsigned
// 16-bit value, as the event carries it (a pointer captured beyond the control's left edge gives
// 65535, not -1).
Point event_position(Point inside) noexcept;

// The outer frame's top-left that centres a window of `outer` size on `screen`, each division
// cutting off the fraction (towards zero, so a window larger than the screen overhangs evenly).
Point centred_on(const Rect& screen, Size outer) noexcept;

class Toolkit {
  public:
    explicit Toolkit(ToolkitBackend& backend) : backend_(backend) {}

    // Where the adapter reports the window's events, before any control sees them.
    void set_event_sink(EventSink& sink) { backend_.set_event_sink(sink); }

    // Building the window: see ToolkitBackend for what each step promises. The window is placed
    // centred on the primary screen, or where the system puts it when there is no screen.
    void create_window(const WindowLayout& layout);
    void create_control(const ControlLayout& layout) { backend_.create_control(layout); }
    void set_parent(ControlId child, ControlId group) { backend_.set_parent(child, group); }
    void raise(ControlId id) { backend_.raise(id); }
    void show_control(ControlId id) { backend_.show_control(id); }
    void show_window() { backend_.show_window(); }
    void close_window() { backend_.close_window(); }
    // Only while the left button is still held: after a quick click or a tap the release has
    // already happened, and a move begun then would wait for another, the window following the
    // pointer (and keeping the keys) until the next click.
    void begin_window_drag();
    // Runs the message loop until the window has closed; the exit status.
    int run() { return backend_.run(); }

    void set_focus(ControlId id) { backend_.set_focus(id); }
    ControlId focus() const { return backend_.focus(); }

    // Left and top relative to the parent; width and height outer sizes.
    Rect geometry(ControlId id) const { return backend_.geometry(id); }
    // Writing left or top keeps the size; writing width or height keeps the place.
    void set_left(ControlId id, std::int64_t left);
    void set_top(ControlId id, std::int64_t top);
    void set_width(ControlId id, std::int64_t width);
    void set_height(ControlId id, std::int64_t height);

    // The whole text, bytes unchanged; an empty box gives the empty text.
    std::string text(ControlId id) const { return backend_.text(id); }
    void set_text(ControlId id, std::string_view text) { backend_.set_text(id, text); }

    int text_width(std::string_view text, const FontStyle& font) const {
        return backend_.text_width(text, font);
    }
    int text_room(ControlId edit_box) const { return backend_.text_room(edit_box); }
    void set_text_fit(ControlId edit_box, const TextFit& fit) {
        backend_.set_text_fit(edit_box, fit);
    }
    void set_text_dimmed(ControlId edit_box, bool dimmed) {
        backend_.set_text_dimmed(edit_box, dimmed);
    }
    void set_tooltip(ControlId id, std::string_view text) { backend_.set_tooltip(id, text); }

    // 0 means stopped. Writing the current interval does nothing (a running timer keeps its
    // phase); another value above 0 restarts the timer, its first tick a full period later;
    // 0 or less stops it.
    int timer_interval(ControlId id) const;
    void set_timer_interval(ControlId id, std::int64_t interval_ms);

    // The ticker: see ToolkitBackend. A period below 1 ms is 1 ms.
    void start_ticker(std::int64_t period_ms, Tick tick);
    void stop_ticker() { backend_.stop_ticker(); }
    void set_busy_cursor(bool busy) { backend_.set_busy_cursor(busy); }

    Point pointer_position() const { return backend_.pointer_position(); }
    Size client_size() const { return backend_.client_size(); }
    Rect window_rect() const { return backend_.window_rect(); }
    Point client_origin() const { return backend_.client_origin(); }
    // Where a context menu opens: at the pointer for a right press, at the centre of `target`
    // (the control with the focus) for the keyboard's request, which carries no point.
    Point context_menu_point(ControlId target, std::optional<Point> screen) const;

    std::optional<std::size_t> popup_menu(Point screen, std::span<const MenuItem> items) {
        return backend_.popup_menu(screen, items);
    }
    bool set_clipboard_text(std::string_view text) { return backend_.set_clipboard_text(text); }
    void show_warning(std::string_view message) { backend_.show_warning(message); }
    void show_message(std::string_view message) { backend_.show_message(message); }
    void beep() { backend_.beep(); }
    // A form that takes whatever is typed, or one whose OK `check` must pass first.
    std::optional<std::vector<std::string>> ask_form(std::string_view title,
                                                     std::span<const FormField> fields,
                                                     const FormCheck& check = {});
    // A list whose buttons `act` hears only with a row that exists, and a button that acts on a
    // row only when one is selected; with a search box when `search` is set.
    void show_list(std::string_view title, std::span<const std::string_view> columns,
                   const ListRows& rows, std::span<const ListButton> buttons,
                   std::size_t default_button, const ListAction& act,
                   const ListSearch& search = {});
    std::optional<std::string> ask_open_file(const FileChoice& choice) {
        return backend_.ask_open_file(choice);
    }
    bool ask_to_proceed(std::string_view message, std::string_view stay, std::string_view proceed) {
        return backend_.ask_to_proceed(message, stay, proceed);
    }

  private:
    void set_side(ControlId id, int Rect::*side, int value);

    ToolkitBackend& backend_;
    std::map<ControlId, int> intervals_;  // every timer starts stopped
};

}  // namespace pixtallo::ui
