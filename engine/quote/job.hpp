#pragma once
// A whole job: the screens of one 报价单, each a model quoted over its own eight inputs. One
// quote is a job of one screen. Its 合计 is the screens' 总价 and the item lines' 金额.

#include <array>
#include <span>
#include <string>
#include <variant>

#include "engine/fields.hpp"
#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/quote.hpp"
#include "engine/quote/quoted_model.hpp"
#include "engine/quote/totals.hpp"

namespace pixtallo::engine::quote {

// The eight input texts, in the order of input_fields, as typed.
using ScreenInputs = std::array<std::string, input_fields.size()>;

struct Screen {
    std::string name;  // 名称 as the salesperson calls it: "主屏", "侧屏"
    QuotedModel model;
    ScreenInputs inputs;
    Quote quote;  // the procedure's results over the inputs
};

// The procedure of `model` run over the inputs, and the screen's quote; NoQuote as make_quote
// gives it.
std::variant<Screen, NoQuote> quote_screen(std::string name, const QuotedModel& model,
                                           const ScreenInputs& inputs);

// The screens' 总价 and 成本 summed, each exact in fen.
Fen screens_total(std::span<const Screen> screens) noexcept;
Fen screens_cost(std::span<const Screen> screens) noexcept;

// make_totals over the screens' 总价 and 成本.
std::variant<Totals, TotalsProblem> make_totals(std::span<const Screen> screens,
                                                const BuyerEntries& entries);

}  // namespace pixtallo::engine::quote
