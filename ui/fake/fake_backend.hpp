#pragma once
// An in-memory toolkit for testing the window logic without a real one: controls as records, a
// virtual clock for the timers, a pointer, and key and mouse input that passes through the
// window's rules the way an adapter passes it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::fake {

class FakeBackend final : public ToolkitBackend {
  public:
    // The fixed dialog frame and narrow title bar around the client area.
    static constexpr int frame_width = 3;
    static constexpr int title_bar_height = 16;
    // An edit box's border and inner margins, both sides together.
    static constexpr int text_margins = 6;

    // --- ToolkitBackend
    void set_event_sink(EventSink& sink) override { sink_ = &sink; }
    // At `place`, or at the screen's top-left corner when none is given.
    void create_window(const WindowLayout& layout, std::optional<Point> place) override;
    void create_control(const ControlLayout& layout) override;
    void set_parent(ControlId child, ControlId group) override;
    void raise(ControlId id) override;
    void show_control(ControlId id) override;
    void show_window() override;
    void close_window() override;
    void begin_window_drag() override;
    bool left_button_down() const override { return left_button_held; }
    void set_focus(ControlId id) override;
    ControlId focus() const override { return focus_; }
    Rect geometry(ControlId id) const override { return controls_.at(id).rect; }
    void set_geometry(ControlId id, const Rect& rect) override;
    std::string text(ControlId id) const override { return controls_.at(id).text; }
    void set_text(ControlId id, std::string_view text) override;
    // Fake metrics: an ASCII character is 3/5 of the em wide, any other a full em; a box leaves
    // its width less text_margins for its text.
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
    Point pointer_position() const override { return pointer_; }
    Size client_size() const override { return client_size_; }
    Rect window_rect() const override { return window_rect_; }
    Point client_origin() const override {
        return {window_rect_.left + frame_width, window_rect_.top + frame_width + title_bar_height};
    }
    Rect screen_geometry(ControlId id) const override;
    std::optional<Rect> primary_screen() const override { return screen_area; }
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

    // --- What the user and the desktop answer
    std::optional<Rect> screen_area = Rect{0, 0, 1920, 1080};
    // Whether the left button is still down while the window handles a press: false for a
    // quick click or a tap, whose release has already happened.
    bool left_button_held = true;
    // The menu item the user chooses when a menu opens, by its text; none dismisses the menu. A
    // disabled item cannot be chosen: the menu is then dismissed.
    std::optional<std::string> menu_choice;
    bool clipboard_available = true;
    // What the user does with a form: given its fields' texts and the problems it shows (none
    // when it has just opened), the texts it is left with when OK is pressed, or none to cancel
    // it. A form its check refuses stays open with those texts and asks again. Unset, every form
    // is cancelled.
    std::function<std::optional<std::vector<std::string>>(std::vector<std::string> texts,
                                                          const std::vector<std::string>& problems)>
        fill_form;
    // The user chooses the question's `proceed` button; otherwise the default, `stay`.
    bool proceed_on_questions = false;
    // What the user picks from a suggestion field's drop-down when its form opens, by the
    // field's label: the field takes the suggestion and the form the fills it brings, before
    // fill_form sees the texts.
    std::map<std::string, std::string, std::less<>> suggestion_picks;
    // What the user presses in the lists, in order, across lists: a button by its text (or
    // "double click" for the default one) with the row selected, or, with `search` set, that text
    // typed into the search box (the button and row are then unused). A list closes with Escape
    // when none is left.
    struct ListPress {
        std::string button;
        std::optional<std::size_t> row;
        std::optional<std::string> search = {};
    };
    std::vector<ListPress> list_presses;
    // The file the user chooses in a file chooser; none cancels it.
    std::optional<std::string> file_choice;

    // --- Driving it, as a user and as time would
    // Key input as the adapter delivers it; true when the window's rules took the key.
    bool press_key(Key key, bool shift = false, bool ctrl = false);
    // A right press on a control or the client area; true when the window opened its menu.
    bool right_press(ControlId target, Point screen = {0, 0});
    // The keyboard's menu request (the menu key) for the control with the focus.
    bool menu_key();
    PressOutcome left_press(ControlId target, Point at = {0, 0}, int modifiers = 0);
    // A mouse click: the press through the window's rules, then the click if it got through.
    void click(ControlId button);
    // Types into an edit box, replacing its text, as the user does.
    void type(ControlId edit_box, std::string_view text);
    void move_pointer(Point screen) { pointer_ = screen; }
    // A press on link `index` of a hypertext box: through the window's rules, then the box opens
    // the link when its address is not empty. False when the box has no such link.
    bool press_link(ControlId view, std::size_t index);
    // The window moved (dragged) so that its outer frame's top-left is at `screen`.
    void move_window(Point screen) { window_rect_.left = screen.x, window_rect_.top = screen.y; }
    // The client area took another size (the window's outer size follows).
    void resize_client(Size size);
    // Lets `ms` milliseconds pass, delivering every tick that falls due (the timers' and the
    // ticker's), in time order.
    void advance(std::int64_t ms);

    // --- Looking at it
    // Every call the window logic made, in order: "create 按钮1", "parent 长 分组框2",
    // "text 总价", "start 时钟1", ...
    const std::vector<std::string>& log() const { return log_; }
    // Adds a line of the caller's own (a handler's call, say) to the same log, so its order
    // against the toolkit calls shows.
    void note(std::string_view line) { log_.emplace_back(line); }
    std::int64_t now() const { return now_; }
    // The items of the menu opened last, "text" or "text (disabled)", with "---" for a separator.
    const std::vector<std::string>& last_menu() const { return last_menu_; }
    // Where on the screen the menu opened last.
    Point last_menu_point() const { return last_menu_point_; }
    const std::string& clipboard() const { return clipboard_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    const std::vector<std::string>& messages() const { return messages_; }
    int beeps() const { return beeps_; }
    // What a form showed when its check refused an OK: the problems' messages, and the label of
    // the field the focus went to (empty when it stayed where it was).
    struct Refusal {
        std::vector<std::string> problems;
        std::string focused;
        friend bool operator==(const Refusal&, const Refusal&) = default;
    };
    // The forms opened so far: each one's title, its fields as "label=first text" in Tab's
    // order, the labels of its multi-line fields, its choice fields as "label=choice/choice",
    // its suggestion fields the same way,
    // its grid as the toolkit lays it out (the headings "名称(11) | 规格(11) | ..." with each
    // column's width, then each row's labels "1: 明细1名称 | 明细1规格 | ..."), and each OK its
    // check refused.
    struct ShownForm {
        std::string title;
        std::vector<std::string> fields;
        std::vector<std::string> multi_line;
        std::vector<std::string> choices;
        std::vector<std::string> suggestions;
        std::vector<std::string> grid;
        std::vector<Refusal> refusals;
    };
    const std::vector<ShownForm>& forms() const { return forms_; }
    // The questions asked so far: each one's message, then its two buttons' texts.
    struct ShownQuestion {
        std::string message;
        std::string stay;
        std::string proceed;
    };
    const std::vector<ShownQuestion>& questions() const { return questions_; }
    // The lists opened so far: each one's title, its columns and buttons, and its rows each time
    // it showed them, a row's texts joined by " | ", the selected one marked "> " and a greyed
    // one "(grey) " after that; whether it had a search box.
    struct ShownList {
        std::string title;
        std::vector<std::string> columns;
        std::vector<std::string> buttons;
        std::vector<std::vector<std::string>> views;
        bool search = false;
    };
    const std::vector<ShownList>& lists() const { return lists_; }
    // The file choosers opened so far, as "title | folder | kind (patterns)".
    const std::vector<std::string>& file_choosers() const { return file_choosers_; }
    bool window_visible() const { return window_visible_; }
    bool closed() const { return closed_; }
    int drags() const { return drags_; }
    bool visible(ControlId id) const { return controls_.at(id).visible; }
    // How an edit box shows its text: its own font, whole, until the window logic says otherwise.
    const TextFit& fit(ControlId id) const { return controls_.at(id).fit; }
    bool dimmed(ControlId id) const { return controls_.at(id).dimmed; }
    // A label's or group box's tip; empty for none.
    const std::string& tooltip(ControlId id) const { return controls_.at(id).tooltip; }
    ControlId parent(ControlId id) const { return controls_.at(id).parent; }
    bool timer_running(ControlId id) const { return timers_.contains(id); }
    bool ticker_running() const { return ticker_.has_value(); }
    bool busy_cursor() const { return busy_cursor_; }
    // The children of `parent`, topmost first.
    std::vector<ControlId> stacking(ControlId parent) const;

  private:
    struct Control {
        const ControlLayout* layout;
        ControlId parent;
        Rect rect;
        std::string text;
        bool visible;
        std::uint64_t raised;  // a later raise is higher up
        TextFit fit;
        bool dimmed = false;
        std::string tooltip = {};
    };
    struct Timer {
        int period;
        std::int64_t due;
    };
    struct Ticker {
        Timer timer;
        std::int64_t started;
        Tick tick;
    };

    void record(std::string_view what, ControlId id);

    EventSink* sink_ = nullptr;
    std::map<ControlId, Control> controls_;
    std::map<ControlId, Timer> timers_;
    std::optional<Ticker> ticker_;
    bool busy_cursor_ = false;
    std::vector<std::string> log_;
    std::vector<std::string> last_menu_;
    Point last_menu_point_{0, 0};
    std::string clipboard_;
    std::vector<std::string> warnings_;
    std::vector<std::string> messages_;
    std::vector<ShownForm> forms_;
    std::vector<ShownQuestion> questions_;
    std::vector<ShownList> lists_;
    std::vector<std::string> file_choosers_;
    std::size_t list_presses_done_ = 0;
    int beeps_ = 0;
    std::uint64_t raises_ = 0;
    std::int64_t now_ = 0;
    Size client_size_{0, 0};
    Rect window_rect_{0, 0, 0, 0};
    Point pointer_{0, 0};
    ControlId focus_ = window_id;
    int drags_ = 0;
    bool window_visible_ = false;
    bool closed_ = false;
};

}  // namespace pixtallo::ui::fake
