#pragma once
// Labels whose text must show whole in whatever fonts the toolkit has: the layout's widths were
// measured in one font, and another (Wine's, a Linux desktop's) may draw the same text wider.

#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

// The total's label, the widest bold text of the window, with the total's box at its right.
inline constexpr std::string_view total_label = "标签27";

// Widens the label leftwards, its right edge kept, until its text fits in its font as the
// toolkit draws it; a label that fits already stays as it is. The room to its left must be free.
void widen_label_to_text(Toolkit& toolkit, ControlId label);

}  // namespace pixtallo::ui
