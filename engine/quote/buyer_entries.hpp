#pragma once
// What the salesperson fills in before each 报价单: the buyer, a tax rate and up to three extra
// lines (installation, transport, a discount). Texts as typed; make_totals reads them.

#include <array>
#include <string>

#include "engine/quote/blank.hpp"

namespace pixtallo::engine::quote {

struct ExtraLine {
    std::string name;    // 名称, e.g. "安装调试费"
    std::string amount;  // 金额 in yuan as typed, e.g. "3000", "-500"
    friend bool operator==(const ExtraLine&, const ExtraLine&) = default;
};

inline constexpr std::size_t extra_line_count = 3;

struct BuyerEntries {
    std::string customer;  // 客户
    std::string project;   // 项目
    std::string contact;   // 联系人
    std::string phone;     // 电话
    std::string tax_rate;  // 税率(%) as typed; blank (is_blank) for no tax lines
    std::array<ExtraLine, extra_line_count> extras;
    friend bool operator==(const BuyerEntries&, const BuyerEntries&) = default;
};

}  // namespace pixtallo::engine::quote
