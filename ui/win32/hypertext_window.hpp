#pragma once
// The hypertext box as a window class of its own, drawing the hypertext model in the "body"
// look (宋体 12 px, black), links blue and underlined while the pointer is on them, a hand pointer
// over a link with an address, and reporting a left press on such a link.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/hypertext/hypertext.hpp"
#include "ui/hypertext/hypertext_layout.hpp"

namespace pixtallo::ui::win32 {

class HypertextWindow {
  public:
    using LinkHandler = std::function<void(std::string_view address)>;

    // Registers the window class once per process.
    static void register_class(HINSTANCE instance);
    // The window owns its object (object_of<HypertextWindow> finds it) and deletes it at the end.
    static HWND create(HWND parent, int id, bool with_border, LinkHandler on_link);

    void set_content(std::string_view content);
    const std::string& content() const { return content_; }
    std::optional<std::size_t> hovered_link() const { return hovered_; }
    // Where link `index` is drawn, in the box's client co-ordinates; empty when it is not.
    RECT link_rect(std::size_t index) const;

    LRESULT handle(HWND window, UINT message, WPARAM w, LPARAM l);

  private:
    explicit HypertextWindow(LinkHandler on_link);
    void paint();
    std::optional<std::size_t> link_at(POINT point) const;
    void hover(std::optional<std::size_t> link);

    HWND window_ = nullptr;
    LinkHandler on_link_;
    std::string content_;
    Hypertext document_;
    HypertextLayout layout_;
    std::optional<std::size_t> hovered_;
    bool tracking_ = false;
};

}  // namespace pixtallo::ui::win32
