#include "ui/main_window/sheet_questions.hpp"

#include "engine/quote/tax_rate_question.hpp"
#include "ui/main_window/sheet_forms.hpp"

namespace pixtallo::ui {

std::optional<engine::quote::BuyerEntries> ask_buyer(Toolkit& toolkit, engine::quote::Fen screen,
                                                     engine::quote::Fen cost,
                                                     engine::quote::BuyerEntries offered) {
    const FormCheck check = [screen, cost](const std::vector<std::string>& texts) {
        return buyer_problems(screen, cost, texts);
    };
    for (;;) {
        const auto texts = toolkit.ask_form(buyer_form_title, buyer_form(offered), check);
        if (!texts) {
            return std::nullopt;
        }
        offered = buyer_from_form(*texts);
        const auto question = engine::quote::tax_rate_question(offered.tax_rate);
        if (!question || toolkit.ask_to_proceed(*question, stay_to_mend, go_on_regardless)) {
            return offered;
        }
    }
}

void edit_profile(Toolkit& toolkit, settings::Store& store) {
    const auto texts = toolkit.ask_form(profile_form_title, profile_form(read_profile(store)));
    if (texts && !write_profile(store, profile_from_form(*texts))) {
        toolkit.show_warning("无法保存报价单设置。");
    }
}

bool offer_profile_first(Toolkit& toolkit, settings::Store& store) {
    if (!profile_is_empty(read_profile(store))) {
        return false;
    }
    if (!toolkit.ask_to_proceed(empty_profile_question, fill_in_profile, skip_profile)) {
        edit_profile(toolkit, store);
    }
    return true;
}

}  // namespace pixtallo::ui
