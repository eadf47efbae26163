/*
 * Toolkit sits between the window logic and a ToolkitBackend and applies shared rules before
 * forwarding each request. Geometry writes are clamped, then applied by reading the control's
 * rectangle, changing one side and writing it back. Timer intervals are remembered per control in
 * intervals_, so a repeated value can be told apart from a change. ask_form and show_list wrap the
 * caller's callbacks before the backend sees them.
 */
#include "ui/toolkit/toolkit.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace pixtallo::ui {

int clamp_position(std::int64_t value) noexcept {
    // Clamping in 64 bits first makes the cast to int exact, so 1e12 becomes 32627.
    return static_cast<int>(std::clamp<std::int64_t>(value, -max_coordinate, max_coordinate));
}

int clamp_extent(std::int64_t value) noexcept {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, max_coordinate));
}

Point event_position(Point inside) noexcept {
    // Masking keeps the low 16 bits as unsigned, so -1 gives 65535 and 70000 gives 4464.
    return {inside.x & 0xFFFF, inside.y & 0xFFFF};
}

Point centred_on(const Rect& screen, Size outer) noexcept {
    // On a screen 1920 wide at left 0, an 800-wide window gets left 560, and a 2000-wide one gets
    // -40.
    return {screen.left + (screen.width - outer.width) / 2,
            screen.top + (screen.height - outer.height) / 2};
}

void Toolkit::create_window(const WindowLayout& layout) {
    const std::optional<Rect> screen = backend_.primary_screen();
    backend_.create_window(
        layout, screen ? std::optional(centred_on(*screen, layout.outer_size)) : std::nullopt);
}

void Toolkit::begin_window_drag() {
    if (backend_.left_button_down()) {
        backend_.begin_window_drag();
    }
}

Point Toolkit::context_menu_point(ControlId target, std::optional<Point> screen) const {
    if (screen) {
        return *screen;
    }
    const Rect place = backend_.screen_geometry(target);
    return {place.left + place.width / 2, place.top + place.height / 2};
}

// One side of the rectangle changes; the others stay as they are.
void Toolkit::set_side(ControlId id, int Rect::*side, int value) {
    Rect rect = backend_.geometry(id);
    // This is a pointer to member, so the four setters share one read-modify-write.
    rect.*side = value;
    backend_.set_geometry(id, rect);
}

void Toolkit::set_left(ControlId id, std::int64_t left) {
    set_side(id, &Rect::left, clamp_position(left));
}

void Toolkit::set_top(ControlId id, std::int64_t top) {
    set_side(id, &Rect::top, clamp_position(top));
}

void Toolkit::set_width(ControlId id, std::int64_t width) {
    set_side(id, &Rect::width, clamp_extent(width));
}

void Toolkit::set_height(ControlId id, std::int64_t height) {
    set_side(id, &Rect::height, clamp_extent(height));
}

int Toolkit::timer_interval(ControlId id) const {
    const auto found = intervals_.find(id);
    return found == intervals_.end() ? 0 : found->second;
}

void Toolkit::set_timer_interval(ControlId id, std::int64_t interval_ms) {
    const int interval =
        static_cast<int>(std::clamp<std::int64_t>(interval_ms, 0, std::numeric_limits<int>::max()));
    // An id never set reads as 0, so stopping a timer that never ran does nothing. An equal value
    // returns here, which keeps a running timer's phase.
    if (interval == timer_interval(id)) {
        return;
    }
    intervals_[id] = interval;
    // The timer is always stopped before restarting, so a changed period begins a full period from
    // now.
    backend_.stop_timer(id);
    if (interval > 0) {
        backend_.start_timer(id, interval);
    }
}

void Toolkit::start_ticker(std::int64_t period_ms, Tick tick) {
    backend_.start_ticker(
        static_cast<int>(std::clamp<std::int64_t>(period_ms, 1, std::numeric_limits<int>::max())),
        std::move(tick));
}

std::optional<std::vector<std::string>> Toolkit::ask_form(std::string_view title,
                                                          std::span<const FormField> fields,
                                                          const FormCheck& check) {
    // Adapters always have a check to call.
    const FormCheck accept_all = [](const std::vector<std::string>&) {
        return std::vector<FormProblem>{};
    };
    return backend_.ask_form(title, fields, check ? check : accept_all);
}

void Toolkit::show_list(std::string_view title, std::span<const std::string_view> columns,
                        const ListRows& rows, std::span<const ListButton> buttons,
                        std::size_t default_button, const ListAction& act,
                        const ListSearch& search) {
    // `now` tracks the rows the backend is currently showing. The lambdas capture it by reference,
    // which is sound because the backend's show_list returns only after the list has closed.
    ListRows now = rows;
    const ListAction checked = [&](std::size_t button,
                                   std::optional<std::size_t> row) -> std::optional<ListRows> {
        // An index beyond the shown rows is treated as no selection.
        if (row && *row >= now.rows.size()) {
            row.reset();
        }
        now.selected = row;
        // A stray press (a double click on an empty list, say) leaves the list as it is.
        if (button >= buttons.size() || (buttons[button].acts_on_row && !row)) {
            return now;
        }
        auto shown = act(button, row);
        if (shown) {
            now = *shown;
        }
        // When `act` returns none, that none is passed on unchanged, so the list closes.
        return shown;
    };
    // The rows a search shows are the ones a later press's row indexes.
    const ListSearch searched = [&](std::string_view text) {
        now = search(text);
        return now;
    };
    // The search box is offered only when the caller gave a search.
    backend_.show_list(title, columns, rows, buttons, default_button, checked,
                       search ? searched : ListSearch{});
}

}  // namespace pixtallo::ui
