#pragma once
// What the salesperson fills in before each 报价单: the buyer, a tax rate and the item lines
// (equipment, installation, a discount). Texts as typed; make_totals reads them.

#include <string>
#include <vector>

#include "engine/quote/blank.hpp"
#include "engine/quote/item_line.hpp"

namespace pixtallo::engine::quote {

struct BuyerEntries {
    std::string customer;  // 客户
    std::string project;   // 项目
    std::string contact;   // 联系人
    std::string phone;     // 电话
    std::string tax_rate;  // 税率(%) as typed; blank (is_blank) for no tax lines
    std::vector<ItemLine> lines;  // in the form's order; empty lines are none
    friend bool operator==(const BuyerEntries&, const BuyerEntries&) = default;
};

}  // namespace pixtallo::engine::quote
