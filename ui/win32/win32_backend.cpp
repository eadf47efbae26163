#include "ui/win32/win32_backend.hpp"

#include <cstring>

#include "text/wide.hpp"
#include "ui/layout/pictures.hpp"
#include "ui/win32/gdi_fonts.hpp"
#include "ui/win32/hypertext_window.hpp"
#include "ui/win32/picture_window.hpp"
#include "ui/win32/window_class.hpp"

namespace pixtallo::ui::win32 {
namespace {

constexpr wchar_t main_class[] = L"PixtalloMainWindow";

// The icon from the layout's ARGB pixels: a 32-bit DIB with alpha and an empty mask.
HICON make_icon() {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = icon_size;
    header.bV5Height = -icon_size;  // top-down, as the pixels are stored
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (colour == nullptr) {
        return nullptr;
    }
    std::memcpy(bits, window_icon_argb().data(), window_icon_argb().size() * 4);
    HBITMAP mask = CreateBitmap(icon_size, icon_size, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

// Overlapping controls paint in their stacking order: a label lying under an edit box's border
// never paints its background over it.
constexpr DWORD control_style = WS_CHILD | WS_CLIPSIBLINGS;

DWORD window_style() {
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}
// The narrow tool title bar, yet a taskbar button and an Alt+Tab entry: the user finds the
// window again behind the browser a sheet opens.
DWORD window_ex_style() {
    return WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_DLGMODALFRAME;
}

}  // namespace

Win32Backend::Win32Backend(HINSTANCE instance) : instance_(instance) {
    register_window_class(instance, main_class, object_procedure<Win32Backend>);
    HypertextWindow::register_class(instance);
    register_picture_class(instance);
    edit_background_ = CreateSolidBrush(RGB(255, 255, 255));
}

Win32Backend::~Win32Backend() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    if (icon_ != nullptr) {
        DestroyIcon(icon_);
    }
    DeleteObject(edit_background_);
}

void Win32Backend::create_window(const WindowLayout& layout, std::optional<Point> place) {
    const Point corner = place.value_or(Point{CW_USEDEFAULT, CW_USEDEFAULT});
    window_ = CreateWindowExW(window_ex_style(), main_class, text::to_wide(layout.title).c_str(),
                              window_style(), corner.x, corner.y, layout.outer_size.width,
                              layout.outer_size.height, nullptr, nullptr, instance_, this);
    message_title_ = text::to_wide(layout.message_title);
    icon_ = make_icon();
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(default_gui_font()), FALSE);
}

void Win32Backend::create_control(const ControlLayout& layout) {
    const std::wstring text = text::to_wide(layout.text);
    const HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(layout.id));
    HWND control = nullptr;
    switch (layout.kind) {
        case Kind::Label:
            control =
                CreateWindowExW(0, L"STATIC", text.c_str(),
                                control_style | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_CENTERIMAGE, 0,
                                0, 0, 0, window_, id, instance_, nullptr);
            break;
        case Kind::EditBox:
            control = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text.c_str(),
                                      control_style | WS_TABSTOP | ES_AUTOHSCROLL |
                                          (layout.centred ? ES_CENTER : ES_LEFT),
                                      0, 0, 0, 0, window_, id, instance_, nullptr);
            // Its own edit menu answers WM_CONTEXTMENU; the window's menu is asked first.
            subclass(control);
            break;
        case Kind::Button:
            control = CreateWindowExW(
                0, L"BUTTON", text.c_str(),
                control_style | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER,
                0, 0, 0, 0, window_, id, instance_, nullptr);
            break;
        case Kind::GroupBox:
            control = CreateWindowExW(0, L"BUTTON", text.c_str(), control_style | BS_GROUPBOX, 0, 0,
                                      0, 0, window_, id, instance_, nullptr);
            // Its children's notifications and colour requests go to it; pass them on.
            subclass(control);
            break;
        case Kind::PicBox:
            control = create_picture_window(window_, layout.id, banner_jpeg());
            break;
        case Kind::SimpleHtml:
            control = HypertextWindow::create(window_, layout.id, layout.has_border,
                                              [this, id = layout.id](std::string_view address) {
                                                  sink_->link_pressed(id, address);
                                              });
            object_of<HypertextWindow>(control)->set_content(layout.text);
            break;
        case Kind::Timer:  // no window: SetTimer on the main window, keyed by the control's place
            timer_places_[layout.id] = layout.rect;
            return;
        case Kind::Window:
            return;
    }
    const Rgb colour = layout.text_colour.value_or(Rgb{0x000000});
    controls_[layout.id] = {control, layout.kind, RGB(colour.red(), colour.green(), colour.blue())};
    ids_[control] = layout.id;
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(song_font(layout.font.value_or(default_font_style))),
                 FALSE);
    MoveWindow(control, layout.rect.left, layout.rect.top, layout.rect.width, layout.rect.height,
               FALSE);
}

void Win32Backend::set_parent(ControlId child, ControlId group) {
    if (timer_places_.contains(child)) {
        return;  // a timer has no window to move
    }
    SetParent(control_window(child), control_window(group));
}

void Win32Backend::raise(ControlId id) {
    if (controls_.contains(id)) {
        SetWindowPos(control_window(id), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Win32Backend::show_control(ControlId id) {
    ShowWindow(control_window(id), SW_SHOWNA);
}

void Win32Backend::show_window() {
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
}

void Win32Backend::close_window() {
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

void Win32Backend::set_focus(ControlId id) {
    last_focus_ = control_window(id);
    SetFocus(last_focus_);
}

ControlId Win32Backend::focus() const {
    const ControlId id = control_of(GetFocus());
    return id > 0 ? id : window_id;
}

Rect Win32Backend::geometry(ControlId id) const {
    if (const auto place = timer_places_.find(id); place != timer_places_.end()) {
        return place->second;
    }
    HWND control = control_window(id);
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32Backend::set_geometry(ControlId id, const Rect& rect) {
    if (auto place = timer_places_.find(id); place != timer_places_.end()) {
        place->second = rect;
        return;
    }
    MoveWindow(control_window(id), rect.left, rect.top, rect.width, rect.height, TRUE);
}

std::string Win32Backend::text(ControlId id) const {
    if (!controls_.contains(id)) {
        return {};
    }
    HWND control = control_window(id);
    if (controls_.at(id).kind == Kind::SimpleHtml) {
        return object_of<HypertextWindow>(control)->content();
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text::from_wide(text);
}

void Win32Backend::set_text(ControlId id, std::string_view text) {
    HWND control = control_window(id);
    if (controls_.at(id).kind == Kind::SimpleHtml) {
        object_of<HypertextWindow>(control)->set_content(text);
        return;
    }
    setting_text_ = true;  // its EN_CHANGE is not the user's
    SetWindowTextW(control, text::to_wide(text).c_str());
    setting_text_ = false;
}

int Win32Backend::text_width(std::string_view text, const FontStyle& font) const {
    const std::wstring wide = text::to_wide(text);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, song_font(font));
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

int Win32Backend::text_room(ControlId edit_box) const {
    RECT area{};
    SendMessageW(control_window(edit_box), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return area.right - area.left - 1;  // less the caret
}

void Win32Backend::set_text_fit(ControlId edit_box, const TextFit& fit) {
    NativeControl& control = controls_.at(edit_box);
    control.elided = fit.elided;
    SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(song_font(fit.font)), TRUE);
    InvalidateRect(control.window, nullptr, TRUE);
    tooltips_.set(window_, control.window, text::to_wide(fit.tooltip), Hover::OnControl);
}

// Labels and group boxes let the mouse through to the window (see control_at).
void Win32Backend::set_tooltip(ControlId id, std::string_view text) {
    tooltips_.set(window_, control_window(id), text::to_wide(text), Hover::OnArea);
}

void Win32Backend::set_text_dimmed(ControlId edit_box, bool dimmed) {
    NativeControl& control = controls_.at(edit_box);
    control.dimmed = dimmed;
    InvalidateRect(control.window, nullptr, TRUE);
}

void Win32Backend::start_timer(ControlId id, int period_ms) {
    SetTimer(window_, static_cast<UINT_PTR>(id), static_cast<UINT>(period_ms), nullptr);
}

void Win32Backend::stop_timer(ControlId id) {
    KillTimer(window_, static_cast<UINT_PTR>(id));
}

Point Win32Backend::pointer_position() const {
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

Size Win32Backend::client_size() const {
    RECT rect{};
    GetClientRect(window_, &rect);
    return {rect.right, rect.bottom};
}

Rect Win32Backend::window_rect() const {
    RECT rect{};
    GetWindowRect(window_, &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Point Win32Backend::client_origin() const {
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    return {origin.x, origin.y};
}

Rect Win32Backend::screen_geometry(ControlId id) const {
    if (id == window_id) {
        const Point origin = client_origin();
        const Size size = client_size();
        return {origin.x, origin.y, size.width, size.height};
    }
    RECT rect{};
    GetWindowRect(control_window(id), &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The primary screen, whose top-left is the origin.
std::optional<Rect> Win32Backend::primary_screen() const {
    return Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void Win32Backend::subclass(HWND control) {
    if (control == nullptr) {
        return;
    }
    class_procedures_[control] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_procedure)));
}

}  // namespace pixtallo::ui::win32
