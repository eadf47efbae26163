#pragma once
// How a sheet's number, date and file name are made from the moment it is made.

#include <string>
#include <string_view>

#include "engine/calendar_time.hpp"

namespace pixtallo::documents {

// "20261212-154938"; copy 2 and later add "-2", "-3", ... so that names made in the same second
// differ.
std::string sheet_number(const engine::CalendarTime& time, int copy = 1);

// "2026年12月12日"
std::string sheet_date(const engine::CalendarTime& time);

// "报价单-20261212-154938.html" for the prefix "报价单" and the number above; with a customer,
// "报价单-20261212-154938-甲公司.html" (see customer_file_part).
std::string sheet_file_name(std::string_view prefix, std::string_view number,
                            std::string_view customer = {});

// The customer's name as a part of a file name that Windows and Linux both take: without
// \ / : * ? " < > |, control characters and invalid bytes, without blanks at either end and dots
// at its end, cut at 40 characters. Empty when nothing is left.
std::string customer_file_part(std::string_view customer);

}  // namespace pixtallo::documents
