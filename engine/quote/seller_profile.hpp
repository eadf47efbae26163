#pragma once
// Who quotes, and on what terms: the seller's letterhead, bank details and terms, filled in once
// by the salesperson and printed on every 报价单. Texts as typed; an empty one prints nothing.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace pixtallo::engine::quote {

struct SellerProfile {
    // The seller.
    std::string company;     // 公司名称
    std::string address;     // 地址
    std::string phone;       // 电话
    std::string quoted_by;   // 报价人
    std::string mobile;      // 手机
    std::string web;         // 邮箱/网址
    // The bank.
    std::string account_name;    // 开户名称
    std::string bank;            // 开户银行
    std::string account_number;  // 银行账号
    std::string tax_id;          // 税号
    // The terms.
    std::string tax_note;        // 税务说明, e.g. "以上价格含13%增值税专用发票"
    std::string payment;         // 付款方式
    std::string delivery;        // 交货期
    std::string warranty;        // 质保
    std::string validity_days = std::string(default_validity_days);  // 有效期(天)
    std::string remarks;         // 备注

    static constexpr std::string_view default_validity_days = "30";
    friend bool operator==(const SellerProfile&, const SellerProfile&) = default;
};

// One field of the profile as the form shows it and the settings keep it.
struct ProfileField {
    std::string_view label;  // "公司名称"
    std::string_view key;    // "company": the setting "profile/company"
    std::string SellerProfile::*member;
};

// The sixteen fields in the form's order: seller, bank, terms.
std::span<const ProfileField> profile_fields() noexcept;

// The setting a field is kept under in the user's settings: "profile/company".
std::string profile_setting_key(const ProfileField& field);

// The profile kept in the user's settings, where `stored(key)` gives a setting's text or none;
// a field never stored keeps the profile's default.
template <class Stored>
SellerProfile stored_profile(Stored&& stored) {
    SellerProfile profile;
    for (const ProfileField& field : profile_fields()) {
        if (auto text = stored(profile_setting_key(field))) {
            profile.*field.member = std::move(*text);
        }
    }
    return profile;
}

}  // namespace pixtallo::engine::quote
