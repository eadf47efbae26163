#include "ui/main_window/result_boxes.hpp"

#include <algorithm>

#include "ui/layout/main_window_layout.hpp"

namespace pixtallo::ui {

TextFit choose_text_fit(std::string_view text, int room, const FontStyle& font,
                        const std::function<int(const FontStyle&)>& width_at) {
    if (width_at(font) <= room) {
        return {font, false, {}};
    }
    FontStyle smaller = font;
    // Shrinking one pixel at a time finds the largest size that fits; the sizes are few.
    for (smaller.pixel_size = font.pixel_size - 1; smaller.pixel_size >= min_result_pixel_size;
         --smaller.pixel_size) {
        if (width_at(smaller) <= room) {
            return {smaller, false, std::string(text)};
        }
    }
    smaller.pixel_size = std::min(font.pixel_size, min_result_pixel_size);
    return {smaller, true, std::string(text)};
}

ResultBoxes::ResultBoxes(Toolkit& toolkit) : toolkit_(toolkit) {
    std::transform(engine::result_fields.begin(), engine::result_fields.end(), results_.begin(),
                   [](engine::Field field) { return control_id(engine::field_name(field)); });
    std::transform(engine::input_fields.begin(), engine::input_fields.end(), inputs_.begin(),
                   [](engine::Field field) { return control_id(engine::field_name(field)); });
}

void ResultBoxes::refreshed() {
    for (const ControlId box : results_) {
        fit(box);
    }
    if (stale_) {
        stale_ = false;
        dim(false);
    }
}

void ResultBoxes::edited(ControlId edit_box) {
    if (std::find(results_.begin(), results_.end(), edit_box) != results_.end()) {
        fit(edit_box);  // typed into a result: it is shown as typed, fitted the same way
        return;
    }
    if (!stale_ && std::find(inputs_.begin(), inputs_.end(), edit_box) != inputs_.end()) {
        stale_ = true;
        dim(true);
    }
}

void ResultBoxes::fit(ControlId box) {
    const std::string text = toolkit_.text(box);
    const FontStyle font = control(box).font.value_or(default_font_style);
    toolkit_.set_text_fit(box, choose_text_fit(text, toolkit_.text_room(box), font,
                                               [&](const FontStyle& style) {
                                                   return toolkit_.text_width(text, style);
                                               }));
}

void ResultBoxes::dim(bool dimmed) {
    for (const ControlId box : results_) {
        toolkit_.set_text_dimmed(box, dimmed);
    }
}

}  // namespace pixtallo::ui
