#pragma once
// What is asked before a sheet is written: the buyer's form, refused as a whole while its entries
// do not add up, with a second look at a rate that seems typed as a fraction; and whether to fill
// in the empty seller's profile first.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/quote/buyer_entries.hpp"
#include "engine/quote/job.hpp"
#include "engine/quote/money.hpp"
#include "settings/store.hpp"
#include "ui/main_window/known_customers.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

// The buttons of a question whose default goes back to what is being checked.
inline constexpr std::string_view stay_to_mend = "返回修改";
inline constexpr std::string_view go_on_regardless = "仍然生成";

// The question before a sheet while the seller's profile is empty, and its buttons.
inline constexpr std::string_view empty_profile_question =
    "报价单设置还是空的：报价单上将没有公司名称、地址、银行账户和条款。\n是否先填写报价单设置？";
inline constexpr std::string_view fill_in_profile = "去填写";
inline constexpr std::string_view skip_profile = "直接生成";

// The buyer's form for a quote of 总价 `screen` and 成本 `cost`, offering `offered`, its 客户
// offering the customers known. Its OK is refused while the entries have problems; a rate above
// 0 and below 1 % is asked about, and 返回修改 opens the form again with the entries as typed.
// None when the form was cancelled.
std::optional<engine::quote::BuyerEntries> ask_buyer(Toolkit& toolkit, engine::quote::Fen screen,
                                                     engine::quote::Fen cost,
                                                     engine::quote::BuyerEntries offered,
                                                     std::span<const KnownCustomer> customers);

// The form before the sheet of the screens added to the quote being built: the screens, each
// named and kept or removed, then the buyer's form, asked as ask_buyer asks it with the 总价 and
// 成本 of the screens kept. None when the form was cancelled.
struct JobAnswer {
    std::vector<engine::quote::Screen> screens;
    engine::quote::BuyerEntries entries;
};
std::optional<JobAnswer> ask_job(Toolkit& toolkit, std::span<const engine::quote::Screen> screens,
                                 engine::quote::BuyerEntries offered,
                                 std::span<const KnownCustomer> customers);

// The 报价单设置 form on the profile kept; OK keeps what it holds (a message when it cannot).
void edit_profile(Toolkit& toolkit, settings::Store& store);

// While the kept profile is empty, asks whether to fill it in first; 去填写 opens its form.
// False, asking nothing, when the profile has something in it.
bool offer_profile_first(Toolkit& toolkit, settings::Store& store);

}  // namespace pixtallo::ui
