#pragma once
// What every windowing adapter provides (Qt, Win32, the in-memory fake), and what it calls back.
// Adapters only translate: every rule the window relies on lives in Toolkit and MainWindow above
// them, so all adapters behave alike.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/layout/control_layout.hpp"

namespace pixtallo::ui {

// The letter keys are those of the window's shortcuts (Ctrl+P, Ctrl+Shift+C, Ctrl+K, Ctrl+H,
// Ctrl+O).
enum class Key : std::uint8_t { Escape, Tab, Enter, F1, C, H, K, O, P, Other };

struct KeyPress {
    Key key;
    bool shift;
    bool ctrl = false;
};

// One entry of a popup menu; the shortcut is shown beside the text and does nothing by itself.
struct MenuItem {
    std::string_view text;
    std::string_view shortcut;  // e.g. "Ctrl+P"; empty for none
    bool enabled;
    bool separator_before;
};

// How an edit box shows a text that may be wider than the box.
struct TextFit {
    FontStyle font;
    // While the box has no focus, the visible part of its text ends in "…" where it is cut; with
    // the focus, the whole text scrolls as usual.
    bool elided = false;
    std::string tooltip;  // empty for none
    friend bool operator==(const TextFit&, const TextFit&) = default;
};

// How a form's field takes its text: one line, or several ("\n" between them, never "\r").
enum class FieldLines : std::uint8_t { Single, Multi };

// A field that is a cell of the form's grid: its column's heading, and the column's width in
// Chinese characters of the form's font. See form_grid for how cells make a grid.
struct FormCell {
    std::string_view heading;
    int width = 0;
};

// A text written into another field of the form (by its index) when a suggestion is chosen.
struct FieldFill {
    std::size_t field;
    std::string text;
    friend bool operator==(const FieldFill&, const FieldFill&) = default;
};

// What choosing a suggestion writes into the form's other fields.
using SuggestionFills = std::function<std::vector<FieldFill>(std::string_view chosen)>;

// One labelled field of a form, with the text it opens with. A field with choices is picked from
// them, never typed: its text is one of them (the first when it opens with another). A field with
// suggestions is typed, with a drop-down of them in the order given that also completes what is
// typed (by its start, ignoring case); when the user picks one from the drop-down or accepts a
// completion, `fills` is asked what to write into the other fields. A cell of a grid shows no
// label of its own; its label stays its name for assistive tools and problems.
struct FormField {
    std::string_view label;
    std::string text;
    FieldLines lines = FieldLines::Single;
    std::vector<std::string_view> choices = {};
    std::optional<FormCell> cell = {};
    std::vector<std::string> suggestions = {};
    SuggestionFills fills = {};
};

// A fault in a form's texts: what is wrong, in words for the user, and the field to mend (the
// index of one of the form's fields; none when no one field is at fault).
struct FormProblem {
    std::optional<std::size_t> field;
    std::string message;
    friend bool operator==(const FormProblem&, const FormProblem&) = default;
};

// Judges a form's texts, one per field, when the user presses OK: the faults, none to accept.
using FormCheck = std::function<std::vector<FormProblem>(const std::vector<std::string>& texts)>;

// A button beneath a list; one that acts on a row is greyed while no row is selected.
struct ListButton {
    std::string_view text;
    bool acts_on_row = false;
};

// What a list shows: its rows, one text per column each, the row selected (none for none), and
// the rows shown greyed, by index, in increasing order (they can still be selected).
struct ListRows {
    std::vector<std::vector<std::string>> rows;
    std::optional<std::size_t> selected;
    std::vector<std::size_t> greyed = {};
    friend bool operator==(const ListRows&, const ListRows&) = default;
};

// A list's search box: the rows to show for the box's text, asked each time the text changes.
using ListSearch = std::function<ListRows(std::string_view text)>;

// What a file chooser offers: the folder it opens in and the kind of file it lists, by name and
// patterns ("报价单", {"*.html", "*.pdf"}); "所有文件" (every file) can always be chosen as well.
struct FileChoice {
    std::string_view title;
    std::string folder;
    std::string_view kind;
    std::vector<std::string_view> patterns;
};

// What a list's button does, given its index and the row selected: the rows the list shows from
// now on, or none to close the list.
using ListAction =
    std::function<std::optional<ListRows>(std::size_t button, std::optional<std::size_t> row)>;

// What a ticker calls each period, with the time since it was started.
using Tick = std::function<void(std::chrono::milliseconds since_start)>;

// Modifier keys held at a mouse press, summed.
inline constexpr int modifier_ctrl = 1;
inline constexpr int modifier_shift = 2;
inline constexpr int modifier_alt = 4;

// What becomes of a left press once the window's rules have seen it.
enum class PressOutcome : std::uint8_t {
    Deliver,  // the control (or the window) processes the press as usual
    Swallow,  // the press goes no further
};

// The window logic's side: the adapter calls these from its message loop, one at a time, on the
// user-interface thread, before the control concerned sees the message.
class EventSink {
  public:
    // True when the window's rules took the key; the control then never sees it.
    virtual bool key_pressed(const KeyPress& key) = 0;
    // A left press on a control, or on the client area itself (window_id), `at` inside it as the
    // toolkit reports it.
    virtual PressOutcome left_pressed(ControlId target, Point at, int modifiers) = 0;
    // A button clicked with the mouse or activated from the keyboard.
    virtual void clicked(ControlId button) = 0;
    virtual void timer_ticked(ControlId timer) = 0;
    // A left press on a link of a hypertext box, after the window's rules let the press through;
    // `address` is the link's address as the box's content gives it, never empty.
    virtual void link_pressed(ControlId view, std::string_view address) = 0;
    // The user changed an edit box's text (typing, pasting, cutting, undoing); never called for
    // a text the program set.
    virtual void text_edited(ControlId edit_box) = 0;
    // A right press on a control or on the client area (window_id), `screen` where the pointer
    // is; or the keyboard's request (the menu key, Shift+F10) for the control with the focus
    // (window_id when none has it), with no point. True when the window opened its menu; false
    // leaves the control its own (an edit box's edit menu).
    virtual bool context_menu_requested(ControlId target, std::optional<Point> screen) = 0;

  protected:
    ~EventSink() = default;
};

class ToolkitBackend {
  public:
    virtual ~ToolkitBackend() = default;

    virtual void set_event_sink(EventSink& sink) = 0;

    // The window, hidden, with its title, icon, fixed frame and the default font; its outer
    // frame's top-left at `place`, or where the system puts it when none is given.
    virtual void create_window(const WindowLayout& layout, std::optional<Point> place) = 0;
    // A control, hidden, as a child of the window, with its layout values and kind's settings.
    // A timer gets no window; it is created stopped.
    virtual void create_control(const ControlLayout& layout) = 0;
    // Makes `child` a child of the group box; its stored left and top become relative to it.
    virtual void set_parent(ControlId child, ControlId group) = 0;
    // Puts the control on top of its siblings.
    virtual void raise(ControlId id) = 0;
    virtual void show_control(ControlId id) = 0;
    // Shows and activates the window.
    virtual void show_window() = 0;
    // Closes the window at once, as its close box does; run() then returns.
    virtual void close_window() = 0;
    // The window moves with the pointer until the left button is released. Asked for only
    // while left_button_down() holds.
    virtual void begin_window_drag() = 0;
    // True while the user holds the left (primary) button down, as the desktop knows it now,
    // not as the message being handled carried it.
    virtual bool left_button_down() const = 0;

    virtual void set_focus(ControlId id) = 0;
    // The control with the keyboard focus; window_id when none has it.
    virtual ControlId focus() const = 0;

    virtual Rect geometry(ControlId id) const = 0;
    virtual void set_geometry(ControlId id, const Rect& rect) = 0;

    // An edit box's text, a caption, or a hypertext box's content, by the control's kind.
    virtual std::string text(ControlId id) const = 0;
    virtual void set_text(ControlId id, std::string_view text) = 0;

    // The width in pixels that `text` takes in 宋体 of that style, as the adapter draws it.
    virtual int text_width(std::string_view text, const FontStyle& font) const = 0;
    // The width an edit box leaves for its text, inside its border and margins.
    virtual int text_room(ControlId edit_box) const = 0;
    // How the edit box shows its text from now on; its text itself is not changed.
    virtual void set_text_fit(ControlId edit_box, const TextFit& fit) = 0;
    // Greys an edit box's text, or gives it back its own colour.
    virtual void set_text_dimmed(ControlId edit_box, bool dimmed) = 0;
    // The tip shown while the pointer rests on a label or a group box, where no child of it
    // covers the point; an empty text removes it. Edit boxes get theirs with their text fit.
    virtual void set_tooltip(ControlId id, std::string_view text) = 0;

    // Ticks every period, the first one a full period from now, until stopped.
    virtual void start_timer(ControlId id, int period_ms) = 0;
    virtual void stop_timer(ControlId id) = 0;
    // One ticker, apart from the layout's timers: calls `tick` every period, the first a full
    // period from now, until stopped or started again. Ticks keep coming while a menu, box or
    // form is open.
    virtual void start_ticker(int period_ms, Tick tick) = 0;
    virtual void stop_ticker() = 0;
    // The wait cursor over the window while busy; the controls' own cursors again after.
    virtual void set_busy_cursor(bool busy) = 0;

    virtual Point pointer_position() const = 0;  // screen co-ordinates
    virtual Size client_size() const = 0;        // as GetClientRect reports it
    virtual Rect window_rect() const = 0;        // the outer frame, in screen co-ordinates
    virtual Point client_origin() const = 0;     // the client area's top-left, on the screen
    // A control's outer rectangle in screen co-ordinates; window_id gives the client area.
    virtual Rect screen_geometry(ControlId id) const = 0;
    // The primary screen's whole rectangle; none when there is no screen at all.
    virtual std::optional<Rect> primary_screen() const = 0;

    // Shows a popup menu at `screen` over the window and returns when it closes: the index of the
    // item chosen, none when it was dismissed. Disabled items cannot be chosen.
    virtual std::optional<std::size_t> popup_menu(Point screen,
                                                  std::span<const MenuItem> items) = 0;
    // Replaces the clipboard's content with the text; false when the clipboard could not be had.
    virtual bool set_clipboard_text(std::string_view text) = 0;
    // A modal warning box over the window with the layout's message title and an OK button;
    // returns when the user has closed it.
    virtual void show_warning(std::string_view message) = 0;
    // The same box with the information icon, for what went well.
    virtual void show_message(std::string_view message) = 0;
    // The desktop's default sound for a refused action.
    virtual void beep() = 0;
    // A modal form over the window: the title, the fields with their labels and first texts, OK
    // and Cancel. Tab moves between the fields, Enter is OK (in a multi-line field it starts a
    // new line, and Ctrl+Enter is OK) and Escape Cancel. OK calls `check` with the texts: with
    // problems, the form shows all their messages together, one per line, keeps the texts and
    // puts the focus on the first field a problem names; without, it closes. Returns when it
    // closes: each field's text as the user left it, in order, or none when cancelled.
    virtual std::optional<std::vector<std::string>> ask_form(std::string_view title,
                                                             std::span<const FormField> fields,
                                                             const FormCheck& check) = 0;
    // A modal list over the window: the title, a table with the column headings and the rows (one
    // selected at a time), and the buttons beneath it. A button calls `act` with the row selected;
    // while it runs (a form it opens, a question) the list stays open beneath, and then shows the
    // rows it returned, or closes. A double click on a row, or Enter, presses `default_button`;
    // Escape and the close box close the list. With `search` set, a search box stands above the
    // table and has the focus when the list opens: each change of its text shows the rows
    // `search` gives for it, Enter in it presses `default_button`, and Down moves into the
    // table. Returns when the list has closed.
    virtual void show_list(std::string_view title, std::span<const std::string_view> columns,
                           const ListRows& rows, std::span<const ListButton> buttons,
                           std::size_t default_button, const ListAction& act,
                           const ListSearch& search) = 0;
    // The toolkit's own modal file chooser over the window, for opening a file: the path chosen
    // (UTF-8), none when cancelled.
    virtual std::optional<std::string> ask_open_file(const FileChoice& choice) = 0;
    // A modal question over the window with the layout's message title: `message` and two
    // buttons, `stay` and `proceed`. `stay` is the default: Enter, Escape and closing the box
    // take it. True only when the user chose `proceed`.
    virtual bool ask_to_proceed(std::string_view message, std::string_view stay,
                                std::string_view proceed) = 0;

    // Delivers messages until the window has closed; gives the exit status.
    virtual int run() = 0;
};

}  // namespace pixtallo::ui
