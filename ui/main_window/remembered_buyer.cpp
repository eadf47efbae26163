#include "ui/main_window/remembered_buyer.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pixtallo::ui {
namespace {

using engine::quote::BuyerEntries;
using engine::quote::ItemLine;

// The buyer's entries with their keys.
constexpr std::array<std::pair<std::string_view, std::string BuyerEntries::*>, 5> buyer_keys = {{
    {"buyer/customer", &BuyerEntries::customer},
    {"buyer/project", &BuyerEntries::project},
    {"buyer/contact", &BuyerEntries::contact},
    {"buyer/phone", &BuyerEntries::phone},
    {"buyer/tax_rate", &BuyerEntries::tax_rate},
}};

// A line's fields are "buyer/extra1_name" and so on. Before lines had quantities a line was a
// name and "buyer/extraN_amount": read as its 单价, a line of 数量 1, until the next save.
constexpr std::array<std::pair<std::string_view, std::string ItemLine::*>, 5> line_keys = {{
    {"_name", &ItemLine::name},
    {"_spec", &ItemLine::details},
    {"_quantity", &ItemLine::quantity},
    {"_unit", &ItemLine::unit},
    {"_price", &ItemLine::unit_price},
}};

std::string line_key(std::size_t index, std::string_view field) {
    return "buyer/extra" + std::to_string(index + 1) + std::string(field);
}

}  // namespace

bool remember_buyer(settings::Store& store, const BuyerEntries& entries) {
    std::vector<settings::Setting> group;
    for (const auto& [key, member] : buyer_keys) {
        group.push_back({std::string(key), entries.*member});
    }
    // Every line is written, empty ones too, so that no line of an earlier save lingers; the
    // amount of the older form goes once its line is saved.
    for (std::size_t i = 0; i < engine::quote::max_item_lines; ++i) {
        const ItemLine line = i < entries.lines.size() ? entries.lines[i] : ItemLine{};
        for (const auto& [field, member] : line_keys) {
            group.push_back({line_key(i, field), line.*member});
        }
        group.push_back({line_key(i, "_amount"), std::nullopt});
    }
    return store.save(group);
}

BuyerEntries remembered_buyer(const settings::Store& store) {
    BuyerEntries entries;
    for (const auto& [key, member] : buyer_keys) {
        entries.*member = store.read(std::string(key)).value_or(std::string());
    }
    for (std::size_t i = 0; i < engine::quote::max_item_lines; ++i) {
        ItemLine line;
        for (const auto& [field, member] : line_keys) {
            line.*member = store.read(line_key(i, field)).value_or(std::string());
        }
        if (const auto amount = store.read(line_key(i, "_amount"))) {
            line.unit_price = *amount;
        }
        entries.lines.push_back(std::move(line));
    }
    // The lines up to the last that holds anything, so that the form keeps their places.
    while (!entries.lines.empty() && engine::quote::is_empty_line(entries.lines.back())) {
        entries.lines.pop_back();
    }
    return entries;
}

}  // namespace pixtallo::ui
