#pragma once
// The moment now on the user's clock, for the sheets' numbers and dates.

#include "documents/sheet_heading.hpp"

namespace pixtallo::app::quote::cli {

documents::CalendarTime local_time_now();

}  // namespace pixtallo::app::quote::cli
