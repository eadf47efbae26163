#include "ui/fake/fake_backend.hpp"

#include <algorithm>
#include <utility>

#include "ui/hypertext/hypertext.hpp"
#include "ui/layout/main_window_layout.hpp"
#include "ui/toolkit/form_grid.hpp"

namespace pixtallo::ui::fake {
namespace {

std::string grid_headings(const FormGrid& grid) {
    std::string line;
    for (const FormCell& column : grid.columns) {
        line += (line.empty() ? "" : " | ") + std::string(column.heading) + "(" +
                std::to_string(column.width) + ")";
    }
    return line;
}

std::string grid_row(const FormGrid& grid, std::size_t row, std::span<const FormField> fields) {
    std::string line = std::to_string(row + 1) + ": ";
    for (std::size_t column = 0; column < grid.columns.size(); ++column) {
        line += (column == 0 ? "" : " | ") +
                std::string(fields[grid.first + row * grid.columns.size() + column].label);
    }
    return line;
}

}  // namespace

void FakeBackend::record(std::string_view what, ControlId id) {
    log_.push_back(std::string(what) + " " +
                   std::string(id == window_id ? std::string_view("window") : control(id).name));
}

void FakeBackend::create_window(const WindowLayout& layout, std::optional<Point> place) {
    client_size_ = layout.client_size;
    const Point corner = place.value_or(Point{0, 0});
    window_rect_ = {corner.x, corner.y, layout.outer_size.width, layout.outer_size.height};
    record("create", window_id);
}

void FakeBackend::create_control(const ControlLayout& layout) {
    controls_[layout.id] = {&layout,
                            window_id,
                            layout.rect,
                            std::string(layout.text),
                            false,
                            0,
                            {layout.font.value_or(default_font_style), false, {}}};
    record("create", layout.id);
}

void FakeBackend::set_parent(ControlId child, ControlId group) {
    controls_.at(child).parent = group;
    log_.push_back("parent " + std::string(control(child).name) + " " +
                   std::string(control(group).name));
}

void FakeBackend::raise(ControlId id) {
    controls_.at(id).raised = ++raises_;
    record("raise", id);
}

void FakeBackend::show_control(ControlId id) {
    controls_.at(id).visible = true;
    record("show", id);
}

void FakeBackend::show_window() {
    window_visible_ = true;
    record("show", window_id);
}

void FakeBackend::close_window() {
    window_visible_ = false;
    closed_ = true;
    timers_.clear();  // the timers stop with the window
    ticker_.reset();
    record("close", window_id);
}

void FakeBackend::begin_window_drag() {
    ++drags_;
}

void FakeBackend::set_focus(ControlId id) {
    focus_ = id;
    record("focus", id);
}

void FakeBackend::set_geometry(ControlId id, const Rect& rect) {
    controls_.at(id).rect = rect;
}

void FakeBackend::set_text(ControlId id, std::string_view text) {
    controls_.at(id).text = text;
    record("text", id);
}

int FakeBackend::text_width(std::string_view text, const FontStyle& font) const {
    int width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            width += font.pixel_size * 3 / 5;
        } else if (byte >= 0xC0) {  // the lead byte of a character beyond ASCII
            width += font.pixel_size;
        }
    }
    return width;
}

int FakeBackend::text_room(ControlId edit_box) const {
    return controls_.at(edit_box).rect.width - text_margins;
}

void FakeBackend::set_text_fit(ControlId edit_box, const TextFit& fit) {
    controls_.at(edit_box).fit = fit;
}

void FakeBackend::set_text_dimmed(ControlId edit_box, bool dimmed) {
    controls_.at(edit_box).dimmed = dimmed;
}

void FakeBackend::set_tooltip(ControlId id, std::string_view text) {
    controls_.at(id).tooltip = text;
}

void FakeBackend::start_timer(ControlId id, int period_ms) {
    timers_[id] = {period_ms, now_ + period_ms};
    record("start", id);
}

void FakeBackend::stop_timer(ControlId id) {
    timers_.erase(id);
    record("stop", id);
}

void FakeBackend::start_ticker(int period_ms, Tick tick) {
    ticker_ = Ticker{{period_ms, now_ + period_ms}, now_, std::move(tick)};
    log_.push_back("start ticker " + std::to_string(period_ms));
}

void FakeBackend::stop_ticker() {
    ticker_.reset();
    log_.emplace_back("stop ticker");
}

void FakeBackend::set_busy_cursor(bool busy) {
    busy_cursor_ = busy;
    log_.emplace_back(busy ? "busy cursor" : "usual cursor");
}

// A child's place is relative to its parent's top-left, up to the client area.
Rect FakeBackend::screen_geometry(ControlId id) const {
    Rect place =
        id == window_id ? Rect{0, 0, client_size_.width, client_size_.height} : geometry(id);
    for (ControlId parent = id == window_id ? window_id : controls_.at(id).parent;
         parent != window_id; parent = controls_.at(parent).parent) {
        place.left += geometry(parent).left;
        place.top += geometry(parent).top;
    }
    const Point origin = client_origin();
    place.left += origin.x;
    place.top += origin.y;
    return place;
}

std::optional<std::size_t> FakeBackend::popup_menu(Point screen, std::span<const MenuItem> items) {
    log_.emplace_back("menu");
    last_menu_point_ = screen;
    last_menu_.clear();
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].separator_before) {
            last_menu_.emplace_back("---");
        }
        last_menu_.push_back(std::string(items[i].text) + (items[i].enabled ? "" : " (disabled)"));
        if (menu_choice && *menu_choice == items[i].text && items[i].enabled) {
            chosen = i;
        }
    }
    return chosen;
}

bool FakeBackend::set_clipboard_text(std::string_view text) {
    if (!clipboard_available) {
        return false;
    }
    clipboard_ = text;
    log_.emplace_back("clipboard");
    return true;
}

void FakeBackend::show_warning(std::string_view message) {
    warnings_.emplace_back(message);
    log_.emplace_back("warning");
}

void FakeBackend::show_message(std::string_view message) {
    messages_.emplace_back(message);
    log_.emplace_back("message");
}

void FakeBackend::beep() {
    ++beeps_;
    log_.emplace_back("beep");
}

std::optional<std::vector<std::string>> FakeBackend::ask_form(std::string_view title,
                                                              std::span<const FormField> fields,
                                                              const FormCheck& check) {
    log_.emplace_back("form");
    ShownForm shown{std::string(title), {}, {}, {}, {}, {}, {}};
    std::vector<std::string> texts;
    for (const FormField& field : fields) {
        shown.fields.push_back(std::string(field.label) + "=" + field.text);
        if (field.lines == FieldLines::Multi) {
            shown.multi_line.emplace_back(field.label);
        }
        if (!field.suggestions.empty()) {
            std::string listed = std::string(field.label) + "=";
            for (const std::string& suggestion : field.suggestions) {
                listed += (listed.back() == '=' ? "" : "/") + suggestion;
            }
            shown.suggestions.push_back(std::move(listed));
        }
        if (field.choices.empty()) {
            texts.push_back(field.text);
            continue;
        }
        std::string listed = std::string(field.label) + "=";
        for (const std::string_view choice : field.choices) {
            listed += (listed.back() == '=' ? "" : "/") + std::string(choice);
        }
        shown.choices.push_back(std::move(listed));
        // A choice field opens on one of its choices, as a drop-down list does.
        const bool offered = std::ranges::find(field.choices, field.text) != field.choices.end();
        texts.emplace_back(offered ? field.text : field.choices.front());
    }
    if (const std::optional<FormGrid> grid = form_grid(fields)) {
        shown.grid.push_back(grid_headings(*grid));
        for (std::size_t row = 0; row < grid->rows; ++row) {
            shown.grid.push_back(grid_row(*grid, row, fields));
        }
    }
    forms_.push_back(std::move(shown));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto pick = suggestion_picks.find(fields[i].label);
        if (pick == suggestion_picks.end() ||
            std::ranges::find(fields[i].suggestions, pick->second) == fields[i].suggestions.end()) {
            continue;
        }
        texts[i] = pick->second;
        if (fields[i].fills) {
            for (FieldFill& fill : fields[i].fills(pick->second)) {
                if (fill.field < texts.size()) {
                    texts[fill.field] = std::move(fill.text);
                }
            }
        }
    }
    std::vector<std::string> shown_problems;
    while (fill_form) {
        auto left = fill_form(texts, shown_problems);
        if (!left) {
            return std::nullopt;
        }
        left->resize(fields.size());  // a form gives back one text per field, whatever the script
        const std::vector<FormProblem> problems = check(*left);
        if (problems.empty()) {
            return left;
        }
        Refusal refusal;
        for (const FormProblem& problem : problems) {
            refusal.problems.push_back(problem.message);
            if (problem.field && refusal.focused.empty()) {
                refusal.focused = std::string(fields[*problem.field].label);
            }
        }
        shown_problems = refusal.problems;
        forms_.back().refusals.push_back(std::move(refusal));
        texts = std::move(*left);  // the entries stay as they were typed
    }
    return std::nullopt;
}

void FakeBackend::show_list(std::string_view title, std::span<const std::string_view> columns,
                            const ListRows& rows, std::span<const ListButton> buttons,
                            std::size_t default_button, const ListAction& act,
                            const ListSearch& search) {
    log_.emplace_back("list");
    ShownList shown{std::string(title), {}, {}, {}, static_cast<bool>(search)};
    shown.columns.assign(columns.begin(), columns.end());
    for (const ListButton& button : buttons) {
        shown.buttons.emplace_back(button.text);
    }
    lists_.push_back(std::move(shown));
    const auto show = [&](const ListRows& now) {
        std::vector<std::string> view;
        for (std::size_t i = 0; i < now.rows.size(); ++i) {
            std::string line = now.selected == i ? "> " : "";
            if (std::ranges::find(now.greyed, i) != now.greyed.end()) {
                line += "(grey) ";
            }
            for (std::size_t column = 0; column < now.rows[i].size(); ++column) {
                line += (column == 0 ? "" : " | ") + now.rows[i][column];
            }
            view.push_back(std::move(line));
        }
        lists_.back().views.push_back(std::move(view));
    };
    std::optional<ListRows> now = rows;
    while (now) {
        show(*now);
        if (list_presses_done_ == list_presses.size()) {
            return;  // Escape
        }
        const ListPress press = list_presses[list_presses_done_++];
        if (press.search && search) {
            now = search(*press.search);
            continue;
        }
        const auto named = std::ranges::find_if(
            buttons, [&](const ListButton& button) { return button.text == press.button; });
        const std::size_t button = press.button == "double click"
                                       ? default_button
                                       : static_cast<std::size_t>(named - buttons.begin());
        now = act(button, press.row);
    }
}

std::optional<std::string> FakeBackend::ask_open_file(const FileChoice& choice) {
    log_.emplace_back("file chooser");
    std::string shown =
        std::string(choice.title) + " | " + choice.folder + " | " + std::string(choice.kind) + " (";
    for (const std::string_view pattern : choice.patterns) {
        shown += (shown.back() == '(' ? "" : " ") + std::string(pattern);
    }
    file_choosers_.push_back(shown + ")");
    return file_choice;
}

bool FakeBackend::ask_to_proceed(std::string_view message, std::string_view stay,
                                 std::string_view proceed) {
    log_.emplace_back("question");
    questions_.push_back({std::string(message), std::string(stay), std::string(proceed)});
    return proceed_on_questions;
}

int FakeBackend::run() {
    return 0;
}

bool FakeBackend::press_key(Key key, bool shift, bool ctrl) {
    return sink_->key_pressed({key, shift, ctrl});
}

bool FakeBackend::right_press(ControlId target, Point screen) {
    return sink_->context_menu_requested(target, screen);
}

bool FakeBackend::menu_key() {
    return sink_->context_menu_requested(focus_, std::nullopt);
}

PressOutcome FakeBackend::left_press(ControlId target, Point at, int modifiers) {
    return sink_->left_pressed(target, at, modifiers);
}

void FakeBackend::click(ControlId button) {
    if (left_press(button) == PressOutcome::Deliver) {
        sink_->clicked(button);
    }
}

void FakeBackend::type(ControlId edit_box, std::string_view text) {
    controls_.at(edit_box).text = text;
    if (sink_ != nullptr) {
        sink_->text_edited(edit_box);
    }
}

bool FakeBackend::press_link(ControlId view, std::size_t index) {
    const Hypertext content = parse_hypertext(controls_.at(view).text);
    if (index >= content.links.size()) {
        return false;
    }
    if (left_press(view) == PressOutcome::Deliver && !content.links[index].empty()) {
        sink_->link_pressed(view, content.links[index]);
    }
    return true;
}

void FakeBackend::resize_client(Size size) {
    window_rect_.width += size.width - client_size_.width;
    window_rect_.height += size.height - client_size_.height;
    client_size_ = size;
}

void FakeBackend::advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        // The earliest tick due by the end; a handler may start, stop or restart timers and the
        // ticker.
        auto next = std::min_element(
            timers_.begin(), timers_.end(),
            [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
        const std::int64_t timer_due = next == timers_.end() ? end + 1 : next->second.due;
        if (ticker_ && ticker_->timer.due <= std::min(timer_due, end)) {
            now_ = ticker_->timer.due;
            ticker_->timer.due += ticker_->timer.period;
            const Tick tick = ticker_->tick;  // the ticker may be stopped while it ticks
            tick(std::chrono::milliseconds(now_ - ticker_->started));
            continue;
        }
        if (timer_due > end) {
            break;
        }
        now_ = next->second.due;
        next->second.due += next->second.period;
        sink_->timer_ticked(next->first);
    }
    now_ = end;
}

std::vector<ControlId> FakeBackend::stacking(ControlId parent) const {
    std::vector<const std::pair<const ControlId, Control>*> children;
    for (const auto& entry : controls_) {
        if (entry.second.parent == parent) {
            children.push_back(&entry);
        }
    }
    std::sort(children.begin(), children.end(),
              [](const auto* a, const auto* b) { return a->second.raised > b->second.raised; });
    std::vector<ControlId> ids;
    for (const auto* child : children) {
        ids.push_back(child->first);
    }
    return ids;
}

}  // namespace pixtallo::ui::fake
