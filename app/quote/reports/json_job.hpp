#pragma once
// What the JSON of a 报价单 says of its job: "屏", a member per screen, and "明细", one per line.

#include <span>
#include <string_view>

#include "app/quote/reports/json_object.hpp"
#include "engine/fields.hpp"
#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/item_line.hpp"
#include "engine/quote/money.hpp"
#include "engine/quote/quoted_model.hpp"
#include "engine/quote/totals.hpp"

namespace pixtallo::app::quote::reports {

// One screen as quoted: its 名称, its model, the fields after the procedure, 总价 and 成本.
struct ScreenFigures {
    std::string_view name;
    const engine::quote::QuotedModel& model;
    const engine::FieldTexts& fields;
    engine::quote::Fen total;
    engine::quote::Fen cost;
};

// "屏": [{"名称", "型号" (a preset's key, a product's 名称), the eleven results by field name,
// "总价分", "成本分"}, ...]
void append_screens(ObjectWriter& object, std::span<const ScreenFigures> screens);

// "明细": [{"名称", "规格", "数量", "单位", "单价分", "金额分"}, ...]
void append_item_lines(ObjectWriter& object, std::span<const engine::quote::PricedLine> lines);

// The buyer as given, "附加" (each line's 名称 and 金额分), "屏", "明细", and the totals: "合计分",
// "税率", "税额分", "含税合计分" and "应付大写".
void append_job_totals(ObjectWriter& object, const engine::quote::BuyerEntries& buyer,
                       const engine::quote::Totals& totals, std::span<const ScreenFigures> screens);

}  // namespace pixtallo::app::quote::reports
