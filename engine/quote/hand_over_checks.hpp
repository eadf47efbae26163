#pragma once
// What is checked before a quote is handed over (copied, or written as a sheet): fields the
// lenient reading took otherwise than they are written, and fields whose plain reading gives a
// quote nobody meant. The reading itself never changes; these only name what to look at again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fields.hpp"

namespace pixtallo::engine::quote {

// No screen is a kilometre across: a larger 长 or 高 is millimetres typed in the metres field.
inline constexpr double largest_plausible_metres = 1000.0;

enum class HandOverCheck : std::uint8_t {
    NotReadWhole,       // "1,500" read as 1, "5。2" as 5
    NoPrice,            // 报价 empty or 0: the total is 0
    LikelyMillimetres,  // 长 or 高 above 1000 m
    TooSmall,           // 长 or 高 up to 1000 m gives no whole module: there is no quote
    NoModulePrice,      // 板单价 empty while the screen has modules: the cost leaves them out
};

struct HandOverProblem {
    HandOverCheck check;
    Field field;       // the input field to look at again
    std::string text;  // its text as typed
    std::string read;  // what the quote read it as, in the field's number form
};

// The problems of `fields` after a preset's procedure ran on them, field by field in the order
// of input_fields. A misread 报价 is named as misread only, not also as empty.
std::vector<HandOverProblem> hand_over_problems(const FieldTexts& fields);

// As the window lists them: "控制卡 '1,500' 读作 1", "报价为空，总价为 0",
// "长 5200 米，是否误填了毫米？", "长 0.2 米不足一块单元板", "单元板单价为空，成本未计单元板".
std::string problem_in_chinese(const HandOverProblem& problem);

}  // namespace pixtallo::engine::quote
