#pragma once
// What the two forms of the quote sheets ask, and where the seller's profile is kept: the
// 报价单设置 form (the seller, the bank, the terms) and the form before each 报价单 (the buyer,
// the tax rate and the item lines).

#include <string>
#include <vector>

#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/money.hpp"
#include "engine/quote/seller_profile.hpp"
#include "settings/store.hpp"
#include "ui/main_window/known_customers.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

inline constexpr std::string_view profile_form_title = "报价单设置";
inline constexpr std::string_view buyer_form_title = "报价单：客户与附加项目";

// The profile's sixteen fields, filled with `profile`, and the profile a form's texts give. The
// terms (税务说明, 付款方式, 交货期, 质保, 备注) are multi-line fields.
std::vector<FormField> profile_form(const engine::quote::SellerProfile& profile);
engine::quote::SellerProfile profile_from_form(const std::vector<std::string>& texts);

// 客户, 项目, 联系人, 电话, 税率(%), then a grid of item lines, a row each (名称, 规格, 数量,
// 单位, 单价; labelled "明细1名称" ...): 12 rows, or as many as the entries have lines. 客户
// offers the customers known, and choosing one fills in its 联系人 and 电话; `first` is the index
// 客户 has in the whole form, which may hold other fields before it. The customers are viewed,
// not copied: they must outlive the form.
std::vector<FormField> buyer_form(const engine::quote::BuyerEntries& entries,
                                  std::span<const KnownCustomer> customers = {},
                                  std::size_t first = 0);
// The entries of a form's texts; its lines up to the last row that holds anything.
engine::quote::BuyerEntries buyer_from_form(const std::vector<std::string>& texts);
// Every problem of the buyer's form for a quote of 总价 `screen` and 成本 `cost`, each naming
// its field in the form where it has one, in the order of the form's fields.
std::vector<FormProblem> buyer_problems(engine::quote::Fen screen, engine::quote::Fen cost,
                                        const std::vector<std::string>& texts);

// True when the profile holds nothing a sheet would print but the default 有效期.
bool profile_is_empty(const engine::quote::SellerProfile& profile);

// The profile kept in the user's settings ("profile/company", ...); a field never stored reads
// as the profile's default.
engine::quote::SellerProfile read_profile(const settings::Store& store);
// All sixteen fields are saved together; false when none was.
bool write_profile(settings::Store& store, const engine::quote::SellerProfile& profile);

}  // namespace pixtallo::ui
