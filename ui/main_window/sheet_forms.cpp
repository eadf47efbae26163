#include "ui/main_window/sheet_forms.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/quote/totals.hpp"

namespace pixtallo::ui {
namespace {

using engine::quote::BuyerEntries;
using engine::quote::ItemLine;
using engine::quote::SellerProfile;

// The buyer's fields in the form's order, then the lines': each a name and an amount, a line
// of 数量 1.
constexpr std::array<std::pair<std::string_view, std::string BuyerEntries::*>, 5> buyer_fields = {{
    {"客户", &BuyerEntries::customer},
    {"项目", &BuyerEntries::project},
    {"联系人", &BuyerEntries::contact},
    {"电话", &BuyerEntries::phone},
    {"税率(%)", &BuyerEntries::tax_rate},
}};
constexpr std::size_t form_lines = 3;
constexpr std::array<std::string_view, form_lines * 2> extra_labels = {
    "明细1名称", "明细1单价", "明细2名称", "明细2单价", "明细3名称", "明细3单价"};

// The terms are often several lines: a payment schedule, a list of remarks.
constexpr std::array<std::string SellerProfile::*, 5> multi_line_terms = {
    &SellerProfile::tax_note, &SellerProfile::payment, &SellerProfile::delivery,
    &SellerProfile::warranty, &SellerProfile::remarks};

// The buyer form's field that a problem of the totals names ("税率" is "税率(%)"); none for a
// figure of its own (合计, 含税合计).
std::optional<std::size_t> buyer_field_of(std::string_view named) {
    const std::vector<FormField> fields = buyer_form({});
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].label == named ||
            (fields[i].label.starts_with(named) && fields[i].label[named.size()] == '(')) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<FormField> profile_form(const SellerProfile& profile) {
    std::vector<FormField> fields;
    for (const engine::quote::ProfileField& field : engine::quote::profile_fields()) {
        const bool terms =
            std::ranges::find(multi_line_terms, field.member) != multi_line_terms.end();
        fields.push_back(
            {field.label, profile.*field.member, terms ? FieldLines::Multi : FieldLines::Single});
    }
    return fields;
}

SellerProfile profile_from_form(const std::vector<std::string>& texts) {
    SellerProfile profile;
    std::size_t i = 0;
    for (const engine::quote::ProfileField& field : engine::quote::profile_fields()) {
        profile.*field.member = i < texts.size() ? texts[i] : std::string();
        ++i;
    }
    return profile;
}

std::vector<FormField> buyer_form(const BuyerEntries& entries) {
    std::vector<FormField> fields;
    for (const auto& [label, member] : buyer_fields) {
        fields.push_back({label, entries.*member});
    }
    for (std::size_t i = 0; i < form_lines; ++i) {
        const ItemLine line = i < entries.lines.size() ? entries.lines[i] : ItemLine{};
        fields.push_back({extra_labels[2 * i], line.name});
        fields.push_back({extra_labels[2 * i + 1], line.unit_price});
    }
    return fields;
}

BuyerEntries buyer_from_form(const std::vector<std::string>& texts) {
    BuyerEntries entries;
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    for (std::size_t i = 0; i < buyer_fields.size(); ++i) {
        entries.*buyer_fields[i].second = text(i);
    }
    for (std::size_t i = 0; i < form_lines; ++i) {
        const std::size_t name = buyer_fields.size() + 2 * i;
        entries.lines.push_back(engine::quote::lump_sum(text(name), text(name + 1)));
    }
    return entries;
}

std::vector<FormProblem> buyer_problems(engine::quote::Fen screen, engine::quote::Fen cost,
                                        const std::vector<std::string>& texts) {
    std::vector<FormProblem> problems;
    for (engine::quote::TotalsProblem& problem :
         engine::quote::totals_problems(screen, cost, buyer_from_form(texts))) {
        problems.push_back({buyer_field_of(problem.field), std::move(problem.message)});
    }
    // In the form's order, so the list reads down the form; a figure of its own comes last.
    std::ranges::stable_sort(problems, {}, [](const FormProblem& problem) {
        return problem.field.value_or(std::numeric_limits<std::size_t>::max());
    });
    return problems;
}

bool profile_is_empty(const SellerProfile& profile) {
    return std::ranges::all_of(engine::quote::profile_fields(), [&](const auto& field) {
        return field.member == &SellerProfile::validity_days ||
               engine::quote::is_blank(profile.*field.member);
    });
}

SellerProfile read_profile(const settings::Store& store) {
    return engine::quote::stored_profile([&](const std::string& key) { return store.read(key); });
}

bool write_profile(settings::Store& store, const SellerProfile& profile) {
    std::vector<settings::Setting> group;
    for (const engine::quote::ProfileField& field : engine::quote::profile_fields()) {
        group.push_back(
            {std::string(engine::quote::profile_setting_key(field)), profile.*field.member});
    }
    return store.save(group);
}

}  // namespace pixtallo::ui
