#include "ui/main_window/remembered_buyer.hpp"

#include <string>
#include <vector>

namespace pixtallo::ui {
namespace {

// Each entry of the form with its key; the extra lines are "buyer/extra1_name" and so on.
template <typename Entries, typename Visit>
void each_entry(Entries& entries, Visit&& visit) {
    visit("buyer/customer", entries.customer);
    visit("buyer/project", entries.project);
    visit("buyer/contact", entries.contact);
    visit("buyer/phone", entries.phone);
    visit("buyer/tax_rate", entries.tax_rate);
    for (std::size_t i = 0; i < entries.extras.size(); ++i) {
        const std::string line = "buyer/extra" + std::to_string(i + 1);
        visit(line + "_name", entries.extras[i].name);
        visit(line + "_amount", entries.extras[i].amount);
    }
}

}  // namespace

bool remember_buyer(settings::Store& store, const engine::quote::BuyerEntries& entries) {
    std::vector<settings::Setting> group;
    each_entry(entries, [&](const std::string& key, const std::string& text) {
        group.push_back({key, text});
    });
    return store.save(group);
}

engine::quote::BuyerEntries remembered_buyer(const settings::Store& store) {
    engine::quote::BuyerEntries entries;
    each_entry(entries, [&](const std::string& key, std::string& text) {
        text = store.read(key).value_or(std::string());
    });
    return entries;
}

}  // namespace pixtallo::ui
