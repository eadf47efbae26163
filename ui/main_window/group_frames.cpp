#include "ui/main_window/group_frames.hpp"

namespace pixtallo::ui {

void keep_clear_of_group_frame(Toolkit& toolkit, ControlId control, ControlId group) {
    const Rect box = toolkit.geometry(group);
    const Rect now = toolkit.geometry(control);
    const int clear_right = box.left + box.width - group_frame_room;
    if (now.left + now.width > clear_right) {
        toolkit.set_width(control, clear_right - now.left);
    }
}

}  // namespace pixtallo::ui
