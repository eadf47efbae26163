#include "ui/win32/hypertext_window.hpp"

#include <windowsx.h>

#include "text/wide.hpp"
#include "ui/win32/gdi_fonts.hpp"
#include "ui/win32/window_class.hpp"

namespace pixtallo::ui::win32 {
namespace {

constexpr wchar_t hypertext_class[] = L"PixtalloHypertext";
constexpr FontStyle body_font{12, false};  // "body": 9 pt 宋体
constexpr COLORREF link_colour = RGB(0, 0, 255);

SIZE text_size(HDC dc, const std::wstring& text) {
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

}  // namespace

void HypertextWindow::register_class(HINSTANCE instance) {
    register_window_class(instance, hypertext_class, object_procedure<HypertextWindow>);
}

HWND HypertextWindow::create(HWND parent, int id, bool with_border, LinkHandler on_link) {
    return CreateWindowExW(with_border ? WS_EX_STATICEDGE : 0, hypertext_class, L"",
                           WS_CHILD | WS_TABSTOP, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                           new HypertextWindow(std::move(on_link)));
}

HypertextWindow::HypertextWindow(LinkHandler on_link) : on_link_(std::move(on_link)) {}

void HypertextWindow::set_content(std::string_view content) {
    content_ = content;
    document_ = parse_hypertext(content);
    hovered_.reset();
    HDC dc = GetDC(window_);
    const HGDIOBJ old = SelectObject(dc, song_font(body_font));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    layout_ = HypertextLayout(document_, {0, 0}, metrics.tmHeight, [dc](std::string_view text) {
        return static_cast<int>(text_size(dc, text::to_wide(text)).cx);
    });
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    InvalidateRect(window_, nullptr, TRUE);
}

void HypertextWindow::paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    SetBkMode(dc, TRANSPARENT);
    const HGDIOBJ old = SelectObject(dc, song_font(body_font));
    for (const PlacedRun& placed : layout_.placed()) {
        const Run& run = document_.runs[placed.run];
        const bool hovered = run.link.has_value() && run.link == hovered_;
        SelectObject(dc, song_font(body_font, hovered));  // "a:hover" underlines
        SetTextColor(dc, run.link ? link_colour : RGB(0, 0, 0));
        const std::wstring text = text::to_wide(run.text);
        TextOutW(dc, placed.box.left, placed.box.top, text.c_str(), static_cast<int>(text.size()));
    }
    SelectObject(dc, old);
    EndPaint(window_, &paint);
}

std::optional<std::size_t> HypertextWindow::link_at(POINT point) const {
    return layout_.link_at(document_, {point.x, point.y});
}

RECT HypertextWindow::link_rect(std::size_t index) const {
    const Rect box = layout_.link_box(document_, index);
    return {box.left, box.top, box.left + box.width, box.top + box.height};
}

void HypertextWindow::hover(std::optional<std::size_t> link) {
    if (link != hovered_) {
        hovered_ = link;
        InvalidateRect(window_, nullptr, TRUE);
    }
}

LRESULT HypertextWindow::handle(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT:
            paint();
            return 0;
        case WM_MOUSEMOVE: {
            if (!tracking_) {
                TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
                tracking_ = TrackMouseEvent(&track) != FALSE;
            }
            hover(link_at({GET_X_LPARAM(l), GET_Y_LPARAM(l)}));
            return 0;
        }
        case WM_MOUSELEAVE:
            tracking_ = false;
            hover(std::nullopt);
            return 0;
        case WM_SETCURSOR: {
            POINT point{};
            GetCursorPos(&point);
            ScreenToClient(window, &point);
            const auto link = link_at(point);
            const bool opens = link && !document_.links[*link].empty();
            SetCursor(LoadCursorW(nullptr, opens ? IDC_HAND : IDC_ARROW));
            return TRUE;
        }
        case WM_LBUTTONDOWN: {
            SetFocus(window);
            const auto link = link_at({GET_X_LPARAM(l), GET_Y_LPARAM(l)});
            if (link && !document_.links[*link].empty() && on_link_) {
                on_link_(document_.links[*link]);
            }
            return 0;
        }
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS;
        case WM_NCCREATE:
            window_ = window;
            return DefWindowProcW(window, message, w, l);
        case WM_NCDESTROY:
            delete this;
            return DefWindowProcW(window, message, w, l);
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

}  // namespace pixtallo::ui::win32
