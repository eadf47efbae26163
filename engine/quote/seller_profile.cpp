#include "engine/quote/seller_profile.hpp"

namespace pixtallo::engine::quote {
namespace {

constexpr std::array<ProfileField, 16> fields = {{
    {"公司名称", "company", &SellerProfile::company},
    {"地址", "address", &SellerProfile::address},
    {"电话", "phone", &SellerProfile::phone},
    {"报价人", "quoted_by", &SellerProfile::quoted_by},
    {"手机", "mobile", &SellerProfile::mobile},
    {"邮箱/网址", "web", &SellerProfile::web},
    {"开户名称", "account_name", &SellerProfile::account_name},
    {"开户银行", "bank", &SellerProfile::bank},
    {"银行账号", "account_number", &SellerProfile::account_number},
    {"税号", "tax_id", &SellerProfile::tax_id},
    {"税务说明", "tax_note", &SellerProfile::tax_note},
    {"付款方式", "payment", &SellerProfile::payment},
    {"交货期", "delivery", &SellerProfile::delivery},
    {"质保", "warranty", &SellerProfile::warranty},
    {"有效期(天)", "validity_days", &SellerProfile::validity_days},
    {"备注", "remarks", &SellerProfile::remarks},
}};

}  // namespace

std::span<const ProfileField> profile_fields() noexcept {
    return fields;
}

std::string profile_setting_key(const ProfileField& field) {
    return "profile/" + std::string(field.key);
}

}  // namespace pixtallo::engine::quote
