#pragma once
// What the window asks about before a quote leaves it, named on standard error for one quote from
// the command line, in the batch's words where it has them. They never change the output or the
// exit status.

#include "app/quote/diagnostics.hpp"
#include "engine/fields.hpp"

namespace pixtallo::app::quote::cli {

// One line per problem of `fields` (after the procedure ran), each naming the option and field:
// "--card (控制卡): '1,500' read as 1".
void report_hand_over_problems(const engine::FieldTexts& fields, Diagnostics& diagnostics);

}  // namespace pixtallo::app::quote::cli
