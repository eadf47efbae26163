#pragma once

#include <string>
#include <string_view>

namespace pixtallo::app::quote {

// The message for a preset name that engine::find_preset does not know: "unknown preset 'X'",
// with "; did you mean A?" (or "A or B?", "A, B or C?") naming the nearest keys when there are any.
std::string unknown_preset_message(std::string_view name);

}  // namespace pixtallo::app::quote
