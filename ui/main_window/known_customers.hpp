#pragma once
// The customers a salesperson has quoted before, from the quote log, offered in the buyer's
// form so that a regular customer's name, contact and phone are not typed again.

#include <span>
#include <string>
#include <vector>

#include "documents/quote_log_records.hpp"

namespace pixtallo::ui {

struct KnownCustomer {
    std::string name;
    std::string contact;
    std::string phone;
    friend bool operator==(const KnownCustomer&, const KnownCustomer&) = default;
};

// Each customer of the records (newest first) once, most recently quoted first, with the
// contact and phone of that latest quote; rows without a customer are passed over.
std::vector<KnownCustomer> known_customers(std::span<const documents::QuoteLogRecord> records);

}  // namespace pixtallo::ui
