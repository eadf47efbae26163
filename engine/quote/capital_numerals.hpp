#pragma once
// An amount of money in Chinese capital numerals (人民币大写), as written on invoices and quotes.

#include <string>
#include <string_view>

#include "engine/quote/money.hpp"

namespace pixtallo::engine::quote {

// The text written when an amount cannot be given in capitals.
inline constexpr std::string_view out_of_range_text = "超出范围";

// Digits 零..玖, units 拾佰仟 within a group of four, 万 and 亿 between groups, then 元角分 and 整.
// One 零 stands for each run of zeros between two non-zero digits (also across 万 and 亿), except
// zeros that only end a group before a group that starts with a non-zero 仟 digit (壹拾万柒仟).
// 10..19 keep their 壹 (壹拾伍). No 零 between a zero 元 digit and a non-zero 角; a zero 角 before
// a non-zero 分 writes 零. The text ends in 整 when the 分 digit is 0. Zero is 零元整; a negative
// amount starts with 负. out_of_range_text when |amount| reaches fen_limit.
std::string capital_numerals(Fen amount);
// The same, appended to `out` (a batch writes it straight into its output).
void append_capital_numerals(std::string& out, Fen amount);

// The same for a number text, rounded half away from zero at the fen first; out_of_range_text
// when the text is not a finite number below 10^12 yuan in magnitude.
std::string capital_numerals(std::string_view amount_text);

}  // namespace pixtallo::engine::quote
