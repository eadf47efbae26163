#pragma once
// Where a hypertext view draws its runs, and which link lies under a point. Every view lays its
// content out here and only measures, paints and reports, so all views place text alike.
//
// Runs flow left to right from the origin: every blank keeps its width, a tab moves to the next
// multiple of eight blank widths from the origin, a line break starts the next line at the
// origin's left. Each text run gets a box one line high.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/hypertext/hypertext.hpp"
#include "ui/layout/control_layout.hpp"

namespace pixtallo::ui {

inline constexpr int tab_width_in_blanks = 8;

// The width in pixels that a text run takes in the view's font.
using MeasureText = std::function<int(std::string_view text)>;

struct PlacedRun {
    Rect box;  // in the view's co-ordinates; holds [left, left + width) x [top, top + height)
    std::size_t run;  // index into Hypertext::runs
};

class HypertextLayout {
  public:
    HypertextLayout() = default;
    HypertextLayout(const Hypertext& document, Point origin, int line_height,
                    const MeasureText& measure);

    // The text runs where they are drawn, in the order of the runs.
    const std::vector<PlacedRun>& placed() const { return placed_; }
    // The link whose text lies under `point`, if any.
    std::optional<std::size_t> link_at(const Hypertext& document, Point point) const;
    // The smallest rectangle around every box of link `index`; empty when none is drawn.
    Rect link_box(const Hypertext& document, std::size_t index) const;

  private:
    std::vector<PlacedRun> placed_;
};

}  // namespace pixtallo::ui
