#include "ui/main_window/sheet_questions.hpp"

#include <algorithm>
#include <utility>

#include "engine/quote/tax_rate_question.hpp"
#include "ui/main_window/job_form.hpp"
#include "ui/main_window/sheet_forms.hpp"

namespace pixtallo::ui {
namespace {

// The buyer's form after `screens`' fields (none for the current screen alone), whose 总价 and
// 成本 are those of the screens kept, or `screen` and `cost` without screens. Asked again, with
// the texts as typed, when a rate that seems a fraction is to be mended. All the form's texts,
// or none when cancelled.
std::optional<std::vector<std::string>> ask_sheet_form(Toolkit& toolkit,
                                                       const JobScreenFields& screens,
                                                       engine::quote::Fen screen,
                                                       engine::quote::Fen cost,
                                                       const engine::quote::BuyerEntries& offered,
                                                       std::span<const KnownCustomer> customers) {
    const std::size_t lead = screens.size();
    const auto buyer_texts = [lead](const std::vector<std::string>& texts) {
        return std::vector<std::string>(
            texts.begin() + static_cast<std::ptrdiff_t>(std::min(lead, texts.size())), texts.end());
    };
    const FormCheck check = [&](const std::vector<std::string>& texts) {
        std::vector<FormProblem> problems = screens.problems(texts);
        engine::quote::Fen total = screen;
        engine::quote::Fen costs = cost;
        if (lead > 0) {
            const auto kept = screens.kept(texts);
            total = engine::quote::screens_total(kept);
            costs = engine::quote::screens_cost(kept);
        }
        for (FormProblem& problem : buyer_problems(total, costs, buyer_texts(texts))) {
            if (problem.field) {
                *problem.field += lead;
            }
            problems.push_back(std::move(problem));
        }
        return problems;
    };
    std::vector<FormField> fields = screens.fields();
    for (FormField& field : buyer_form(offered, customers, lead)) {
        fields.push_back(std::move(field));
    }
    for (;;) {
        auto texts = toolkit.ask_form(buyer_form_title, fields, check);
        if (!texts) {
            return std::nullopt;
        }
        const auto question =
            engine::quote::tax_rate_question(buyer_from_form(buyer_texts(*texts)).tax_rate);
        if (!question || toolkit.ask_to_proceed(*question, stay_to_mend, go_on_regardless)) {
            return texts;
        }
        for (std::size_t i = 0; i < fields.size() && i < texts->size(); ++i) {
            fields[i].text = (*texts)[i];
        }
    }
}

}  // namespace

std::optional<engine::quote::BuyerEntries> ask_buyer(Toolkit& toolkit, engine::quote::Fen screen,
                                                     engine::quote::Fen cost,
                                                     engine::quote::BuyerEntries offered,
                                                     std::span<const KnownCustomer> customers) {
    const auto texts =
        ask_sheet_form(toolkit, JobScreenFields({}), screen, cost, offered, customers);
    if (!texts) {
        return std::nullopt;
    }
    return buyer_from_form(*texts);
}

std::optional<JobAnswer> ask_job(Toolkit& toolkit, std::span<const engine::quote::Screen> screens,
                                 engine::quote::BuyerEntries offered,
                                 std::span<const KnownCustomer> customers) {
    const JobScreenFields screen_fields(screens);
    const auto texts = ask_sheet_form(toolkit, screen_fields, 0, 0, offered, customers);
    if (!texts) {
        return std::nullopt;
    }
    return JobAnswer{
        screen_fields.kept(*texts),
        buyer_from_form(
            {texts->begin() + static_cast<std::ptrdiff_t>(screen_fields.size()), texts->end()})};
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
