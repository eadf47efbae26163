#pragma once
// The toolkit services on the native Win32 API, wide-character calls throughout. Translation
// only: the window's rules live above it. Controls and geometry are in win32_backend.cpp, the
// message loop and input in win32_input.cpp, painting in win32_paint.cpp, and the menus, the
// clipboard, message boxes and dialogs in win32_desktop_services.cpp.

#include <windows.h>

#include <map>
#include <string>
#include <unordered_map>

#include "ui/toolkit/toolkit_backend.hpp"
#include "ui/win32/tooltips.hpp"

namespace pixtallo::ui::win32 {

// The ticker's SetTimer id on the main window, above every control's id (the timers' ids).
inline constexpr UINT_PTR ticker_timer = 0x10000;

class Win32Backend final : public ToolkitBackend {
  public:
    explicit Win32Backend(HINSTANCE instance);
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    void set_event_sink(EventSink& sink) override { sink_ = &sink; }
    void create_window(const WindowLayout& layout, std::optional<Point> place) override;
    void create_control(const ControlLayout& layout) override;
    void set_parent(ControlId child, ControlId group) override;
    void raise(ControlId id) override;
    void show_control(ControlId id) override;
    void show_window() override;
    void close_window() override;
    void begin_window_drag() override;
    bool left_button_down() const override;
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

    // The window's rules applied to one queued message before it is dispatched; true when the
    // message was taken and must not be dispatched. The message loop calls it for every message.
    bool pre_translate(const MSG& message);
    // Delivers every message already queued, as the loop would. For tests.
    void pump();

    HWND window() const { return window_; }
    HWND control_window(ControlId id) const { return controls_.at(id).window; }
    // The tooltip shown for a control; empty for none.
    std::wstring tooltip(ControlId id) const { return tooltips_.text(control_window(id)); }
    // The tip shown with the pointer at `client`, a point of the window's client area.
    std::wstring tooltip_at(Point client) const { return tooltips_.text_at({client.x, client.y}); }
    bool closed() const { return window_ == nullptr; }

    // The main window's messages.
    LRESULT handle(HWND window, UINT message, WPARAM w, LPARAM l);

  private:
    // What a box or dialog opens over: the dialog open now (a list whose button opened it), else
    // the window.
    HWND dialog_owner() const;
    // A control's window and what it needs later, taken from its layout when it is created.
    struct NativeControl {
        HWND window;
        Kind kind;
        COLORREF text_colour;
        bool elided = false;  // an edit box's text cut with "…" while it has no focus
        bool dimmed = false;  // an edit box's text greyed
    };

    // Group boxes and edit boxes run through this before their class's own procedure.
    static LRESULT CALLBACK subclass_procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    // Runs the control's messages through subclass_procedure; a control whose window could not
    // be created is left alone.
    void subclass(HWND control);
    // The control a window belongs to; window_id for the main window, -1 for anything else.
    ControlId control_of(HWND window) const;
    // The innermost visible control under a screen point, labels and group boxes included
    // (they let the mouse through to their parent); window_id for the bare client area.
    ControlId control_at(POINT screen) const;
    // WM_CONTEXTMENU's arguments handed to the sink for the control `source` belongs to; a menu
    // asked for from the keyboard (-1, -1) carries no point. True when the window's menu was
    // shown.
    bool request_context_menu(HWND source, LPARAM where);
    HBRUSH colour_control(HDC dc, HWND control, bool edit);
    // The ticker's WM_TIMER.
    void ticked();
    // Paints an elided edit box that has no focus: its text cut with "…" to fit. False when the
    // box paints itself as usual.
    bool paint_cut_text(HWND edit);

    HINSTANCE instance_;
    EventSink* sink_ = nullptr;
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    std::map<ControlId, NativeControl> controls_;
    std::unordered_map<HWND, ControlId> ids_;
    std::map<ControlId, Rect> timer_places_;  // timers have no window, only a stored place
    Tick tick_;
    ULONGLONG ticker_started_ = 0;
    bool busy_cursor_ = false;
    std::unordered_map<HWND, WNDPROC> class_procedures_;  // of the subclassed controls
    HBRUSH edit_background_ = nullptr;
    HWND last_focus_ = nullptr;  // where the focus goes back to when the window is activated
    bool setting_text_ = false;  // the program is writing an edit box: not the user's edit
    std::wstring message_title_;
    Tooltips tooltips_;
};

}  // namespace pixtallo::ui::win32
