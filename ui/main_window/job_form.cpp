#include "ui/main_window/job_form.hpp"

#include "engine/quote/blank.hpp"
#include "engine/quote/money.hpp"

namespace pixtallo::ui {

std::string added_screen_name(std::size_t screens_before) {
    return screens_before == 0 ? "主屏" : "屏" + std::to_string(screens_before + 1);
}

JobScreenFields::JobScreenFields(std::span<const engine::quote::Screen> screens)
    : screens_(screens) {
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const engine::quote::Quote& quote = screens[i].quote;
        const std::string number = "屏" + std::to_string(i + 1);
        name_labels_.push_back(number + "（" + screens[i].model.name + "，" +
                               quote.screen_width + " × " + quote.screen_height + " 米，" +
                               engine::quote::fen_to_grouped_text(quote.total) + " 元）");
        keep_labels_.push_back(number);
    }
}

std::vector<FormField> JobScreenFields::fields() const {
    std::vector<FormField> fields;
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        fields.push_back({name_labels_[i], screens_[i].name});
        fields.push_back(
            {keep_labels_[i], std::string(keep_screen), FieldLines::Single, {keep_screen, remove_screen}});
    }
    return fields;
}

std::vector<engine::quote::Screen> JobScreenFields::kept(
    const std::vector<std::string>& texts) const {
    std::vector<engine::quote::Screen> kept;
    for (std::size_t i = 0; i < screens_.size() && 2 * i + 1 < texts.size(); ++i) {
        if (texts[2 * i + 1] != remove_screen) {
            kept.push_back(screens_[i]);
            kept.back().name = texts[2 * i];
        }
    }
    return kept;
}

std::vector<FormProblem> JobScreenFields::problems(const std::vector<std::string>& texts) const {
    std::vector<FormProblem> problems;
    bool any_kept = false;
    for (std::size_t i = 0; i < screens_.size() && 2 * i + 1 < texts.size(); ++i) {
        if (texts[2 * i + 1] == remove_screen) {
            continue;
        }
        any_kept = true;
        if (engine::quote::is_blank(texts[2 * i])) {
            problems.push_back({2 * i, "屏" + std::to_string(i + 1) + "的名称为空。"});
        }
    }
    if (!screens_.empty() && !any_kept) {
        problems.push_back({std::size_t{1}, "报价单中至少要有一块屏。"});
    }
    return problems;
}

}  // namespace pixtallo::ui
