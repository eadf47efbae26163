#pragma once
// Controls of the window that lie over a group box without being its children: the layout puts
// 按钮10's right edge on 分组框1's frame, where the button would hide the frame's line.

#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

// The button that lies over the results' group box, its right edge on the box's frame.
inline constexpr std::string_view calculator_button = "按钮10";
inline constexpr std::string_view results_group_box = "分组框1";

// The room a group box's frame takes inside its right edge, the gap beside it included: two
// pixels of an etched line, and one between the line and a control.
inline constexpr int group_frame_room = 3;

// Narrows `control`, its left edge kept, so that it ends clear of the right side of `group`'s
// frame; a control that ends clear already stays as it is. Both are children of the window.
void keep_clear_of_group_frame(Toolkit& toolkit, ControlId control, ControlId group);

}  // namespace pixtallo::ui
