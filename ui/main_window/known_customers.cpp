#include "ui/main_window/known_customers.hpp"

#include <unordered_set>

#include "engine/quote/blank.hpp"

namespace pixtallo::ui {

std::vector<KnownCustomer> known_customers(std::span<const documents::QuoteLogRecord> records) {
    std::vector<KnownCustomer> customers;
    std::unordered_set<std::string> seen;
    for (const documents::QuoteLogRecord& record : records) {
        std::string name(engine::quote::without_blanks_around(record.customer));
        if (!name.empty() && seen.insert(name).second) {
            customers.push_back({std::move(name), record.contact, record.phone});
        }
    }
    return customers;
}

}  // namespace pixtallo::ui
