#include "ui/main_window/label_widths.hpp"

#include "ui/layout/main_window_layout.hpp"

namespace pixtallo::ui {

void widen_label_to_text(Toolkit& toolkit, ControlId label) {
    const ControlLayout& layout = control(label);
    const FontStyle font = layout.font.value_or(default_font_style);
    const int needed = toolkit.text_width(layout.text, font);
    const Rect now = toolkit.geometry(label);
    if (needed <= now.width) {
        return;
    }
    toolkit.set_left(label, now.left + now.width - needed);
    toolkit.set_width(label, needed);
}

}  // namespace pixtallo::ui
