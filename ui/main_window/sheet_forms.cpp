#include "ui/main_window/sheet_forms.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <utility>

#include "engine/quote/totals.hpp"

namespace pixtallo::ui {
namespace {

using engine::quote::BuyerEntries;
using engine::quote::ItemLine;
using engine::quote::SellerProfile;

// The buyer's fields in the form's order; the lines' cells follow them, row after row.
constexpr std::array<std::pair<std::string_view, std::string BuyerEntries::*>, 5> buyer_fields = {{
    {"客户", &BuyerEntries::customer},
    {"项目", &BuyerEntries::project},
    {"联系人", &BuyerEntries::contact},
    {"电话", &BuyerEntries::phone},
    {"税率(%)", &BuyerEntries::tax_rate},
}};
// The index of a buyer's entry among the form's fields.
constexpr std::size_t field_of(std::string BuyerEntries::*member) {
    for (std::size_t i = 0; i < buyer_fields.size(); ++i) {
        if (buyer_fields[i].second == member) {
            return i;
        }
    }
    return buyer_fields.size();
}

// A line's cells, their headings and widths (in Chinese characters) fitting what is usually
// typed there: "视频处理器 VX600", "4K 输入 16 网口", "11.232", "平方米", "-12500.00".
constexpr std::array<std::pair<FormCell, std::string ItemLine::*>, 5> line_cells = {{
    {{"名称", 11}, &ItemLine::name},
    {{"规格", 11}, &ItemLine::details},
    {{"数量", 5}, &ItemLine::quantity},
    {{"单位", 3}, &ItemLine::unit},
    {{"单价", 6}, &ItemLine::unit_price},
}};

// The label of line `index`'s cell in `column`: "明细2数量", as the engine names it in a problem.
// A form's labels are views, so each is made once and kept.
std::string_view cell_label(std::size_t index, std::size_t column) {
    static std::deque<std::array<std::string, line_cells.size()>> labels;
    while (labels.size() <= index) {
        std::array<std::string, line_cells.size()>& line = labels.emplace_back();
        for (std::size_t i = 0; i < line.size(); ++i) {
            line[i] =
                "明细" + std::to_string(labels.size()) + std::string(line_cells[i].first.heading);
        }
    }
    return labels[index][column];
}

// The terms are often several lines: a payment schedule, a list of remarks.
constexpr std::array<std::string SellerProfile::*, 5> multi_line_terms = {
    &SellerProfile::tax_note, &SellerProfile::payment, &SellerProfile::delivery,
    &SellerProfile::warranty, &SellerProfile::remarks};

// The buyer form's field that a problem of the totals names: a cell by its label, "税率" by
// "税率(%)", too many lines by the 名称 of the first line too many; none for a figure of its own
// (合计, 含税合计).
std::optional<std::size_t> buyer_field_of(std::string_view named,
                                          const std::vector<ItemLine>& lines) {
    if (named == "明细") {
        std::size_t filled = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!engine::quote::is_empty_line(lines[i]) &&
                ++filled > engine::quote::max_item_lines) {
                return buyer_fields.size() + i * line_cells.size();
            }
        }
    }
    for (std::size_t i = 0; i < buyer_fields.size(); ++i) {
        const std::string_view label = buyer_fields[i].first;
        if (label == named || (label.starts_with(named) && label[named.size()] == '(')) {
            return i;
        }
    }
    for (std::size_t i = 0; i < lines.size() * line_cells.size(); ++i) {
        if (cell_label(i / line_cells.size(), i % line_cells.size()) == named) {
            return buyer_fields.size() + i;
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

std::vector<FormField> buyer_form(const BuyerEntries& entries,
                                  std::span<const KnownCustomer> customers, std::size_t first) {
    std::vector<FormField> fields;
    for (const auto& [label, member] : buyer_fields) {
        fields.push_back({label, entries.*member});
    }
    FormField& customer = fields[field_of(&BuyerEntries::customer)];
    for (const KnownCustomer& known : customers) {
        customer.suggestions.push_back(known.name);
    }
    if (!customers.empty()) {
        customer.fills = [customers, first](std::string_view chosen) {
            std::vector<FieldFill> fills;
            for (const KnownCustomer& known : customers) {
                if (known.name == chosen) {
                    fills.push_back({first + field_of(&BuyerEntries::contact), known.contact});
                    fills.push_back({first + field_of(&BuyerEntries::phone), known.phone});
                    break;
                }
            }
            return fills;
        };
    }
    // Every line offered keeps its place, more than the form's rows too: the check then says so.
    const std::size_t lines = std::max(engine::quote::max_item_lines, entries.lines.size());
    for (std::size_t i = 0; i < lines; ++i) {
        const ItemLine line = i < entries.lines.size() ? entries.lines[i] : ItemLine{};
        for (std::size_t column = 0; column < line_cells.size(); ++column) {
            const auto& [cell, member] = line_cells[column];
            fields.push_back({.label = cell_label(i, column), .text = line.*member, .cell = cell});
        }
    }
    return fields;
}

BuyerEntries buyer_from_form(const std::vector<std::string>& texts) {
    BuyerEntries entries;
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    for (std::size_t i = 0; i < buyer_fields.size(); ++i) {
        entries.*buyer_fields[i].second = text(i);
    }
    for (std::size_t first = buyer_fields.size(); first < texts.size();
         first += line_cells.size()) {
        ItemLine& line = entries.lines.emplace_back();
        for (std::size_t column = 0; column < line_cells.size(); ++column) {
            line.*line_cells[column].second = text(first + column);
        }
    }
    // The lines up to the last that holds anything: the rows left blank are no lines.
    while (!entries.lines.empty() && engine::quote::is_empty_line(entries.lines.back())) {
        entries.lines.pop_back();
    }
    return entries;
}

std::vector<FormProblem> buyer_problems(engine::quote::Fen screen, engine::quote::Fen cost,
                                        const std::vector<std::string>& texts) {
    std::vector<FormProblem> problems;
    const BuyerEntries entries = buyer_from_form(texts);
    for (engine::quote::TotalsProblem& problem :
         engine::quote::totals_problems(screen, cost, entries)) {
        problems.push_back(
            {buyer_field_of(problem.field, entries.lines), std::move(problem.message)});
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
