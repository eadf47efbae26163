/*
 * Places a parsed hypertext's runs on the view and answers which link a point falls on. The
 * constructor walks the runs once, moving a pen from the origin: text runs get a box as wide as
 * their measured text, tabs and line breaks only move the pen. link_at and link_box then look only
 * at the placed boxes, so they must be given the same document the layout was built from.
 */
#include "ui/hypertext/hypertext_layout.hpp"

#include <algorithm>

namespace pixtallo::ui {
namespace {

bool contains(const Rect& box, Point point) {
    return point.x >= box.left && point.x < box.left + box.width && point.y >= box.top &&
           point.y < box.top + box.height;
}

Rect united(const Rect& a, const Rect& b) {
    // An empty start box, such as link_box's {0, 0, 0, 0}, is replaced rather than united, so the
    // result does not stretch back to the point 0,0.
    if (a.width <= 0 || a.height <= 0) {
        return b;
    }
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

HypertextLayout::HypertextLayout(const Hypertext& document, Point origin, int line_height,
                                 const MeasureText& measure) {
    // A font without a blank width gives tabs no step; they then move nothing.
    const int tab = measure(" ") * tab_width_in_blanks;
    int x = origin.x;
    int y = origin.y;
    for (std::size_t i = 0; i < document.runs.size(); ++i) {
        const Run& run = document.runs[i];
        switch (run.kind) {
            case RunKind::LineBreak:
                x = origin.x;
                y += line_height;
                break;
            case RunKind::Tab:
                if (tab > 0) {
                    // With a blank 6 px wide the step is 48: a pen 50 px past the origin goes to
                    // 96, and one exactly at 48 also goes to 96, so a tab always moves forward.
                    x = origin.x + ((x - origin.x) / tab + 1) * tab;
                }
                break;
            case RunKind::Text: {
                const int width = measure(run.text);
                placed_.push_back({{x, y, width, line_height}, i});
                x += width;
                break;
            }
        }
    }
}

std::optional<std::size_t> HypertextLayout::link_at(const Hypertext& document, Point point) const {
    // The first box holding the point wins; boxes of runs outside any link give none.
    for (const PlacedRun& placed : placed_) {
        if (contains(placed.box, point)) {
            return document.runs[placed.run].link;
        }
    }
    return std::nullopt;
}

Rect HypertextLayout::link_box(const Hypertext& document, std::size_t index) const {
    Rect box{0, 0, 0, 0};
    for (const PlacedRun& placed : placed_) {
        if (document.runs[placed.run].link == index) {
            box = united(box, placed.box);
        }
    }
    return box;
}

}  // namespace pixtallo::ui
