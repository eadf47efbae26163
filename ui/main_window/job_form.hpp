#pragma once
// The screens of the quote being built, at the head of the form before its sheet: each with a
// name the salesperson may change ("主屏", "侧屏") and a choice to take it off the sheet.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/quote/job.hpp"
#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui {

inline constexpr std::string_view keep_screen = "列入报价单";
inline constexpr std::string_view remove_screen = "移除";

// The name a screen is added under: 主屏 for the first, then 屏2, 屏3, ...
std::string added_screen_name(std::size_t screens_before);

// Two fields per screen: its name, labelled with its number, model and 总价, and whether it is
// kept. The labels live as long as this object; the fields view them.
class JobScreenFields {
  public:
    explicit JobScreenFields(std::span<const engine::quote::Screen> screens);

    std::vector<FormField> fields() const;
    // How many of a form's texts are the screens'; the buyer's follow them.
    std::size_t size() const { return 2 * screens_.size(); }
    // The screens kept, named as typed, from the form's texts.
    std::vector<engine::quote::Screen> kept(const std::vector<std::string>& texts) const;
    // A name left empty, or every screen removed; each names its field.
    std::vector<FormProblem> problems(const std::vector<std::string>& texts) const;

  private:
    std::span<const engine::quote::Screen> screens_;
    std::vector<std::string> name_labels_;
    std::vector<std::string> keep_labels_;
};

}  // namespace pixtallo::ui
