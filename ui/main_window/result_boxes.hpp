#pragma once
// The eleven result boxes as the user reads them. A text wider than its box is shown in a smaller
// font, down to a floor, and below the floor cut with "…", with the whole text in the box's
// tooltip, so a result never reads as another number. From the first change of an input until
// the procedure runs again, the results are greyed: they no longer follow from what is typed.

#include <array>
#include <functional>
#include <string_view>

#include "engine/fields.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

// The smallest font a result is shown in before its text is cut.
inline constexpr int min_result_pixel_size = 8;

// The fit for `text` in a box with `room` pixels and its own `font`: the own font when the text
// fits (no tooltip); else the largest smaller size down to the floor at which it fits; else the
// floor, cut. `width_at` measures the text at a pixel size.
TextFit choose_text_fit(std::string_view text, int room, const FontStyle& font,
                        const std::function<int(const FontStyle&)>& width_at);

class ResultBoxes {
  public:
    explicit ResultBoxes(Toolkit& toolkit);

    // The procedure has just written every result from the inputs as they are now.
    void refreshed();
    // The user changed the text of an edit box.
    void edited(ControlId edit_box);
    bool stale() const { return stale_; }

  private:
    void fit(ControlId box);
    void dim(bool dimmed);

    Toolkit& toolkit_;
    std::array<ControlId, engine::result_fields.size()> results_;
    std::array<ControlId, engine::input_fields.size()> inputs_;
    bool stale_ = false;
};

}  // namespace pixtallo::ui
