#pragma once

#include <string>
#include <string_view>

namespace pixtallo::app::quote {

// The message for a preset name that engine::find_preset does not know: "unknown preset 'X'",
// with "; did you mean A?" (or "A or B?", "A, B or C?") naming the nearest keys when there are any.
std::string unknown_preset_message(std::string_view name);

// The same for office staff, as a batch row's 问题 has it: "未知型号 'X'", with "，是否为 A？"
// (or "A 或 B？", "A、B 或 C？") naming the nearest keys when there are any.
std::string unknown_preset_in_chinese(std::string_view name);

}  // namespace pixtallo::app::quote
