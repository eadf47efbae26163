#pragma once
// The keys of the project file, in the order they are written: one table for the writer and the
// reader.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/project.hpp"

namespace pixtallo::documents::project_keys {

namespace eq = engine::quote;

inline constexpr std::string_view format_name = "pixtallo-quote";
inline constexpr std::uint64_t format_version = 1;

template <class Record>
struct TextKey {
    std::string_view key;
    std::string Record::*member;
};

inline constexpr std::array<TextKey<eq::BuyerEntries>, 5> buyer_keys = {{
    {"客户", &eq::BuyerEntries::customer},
    {"项目", &eq::BuyerEntries::project},
    {"联系人", &eq::BuyerEntries::contact},
    {"电话", &eq::BuyerEntries::phone},
    {"税率", &eq::BuyerEntries::tax_rate},
}};

// 类型 stands between 名称 and 宽; it is no text member.
inline constexpr std::string_view kind_key = "类型";
inline constexpr std::array<TextKey<engine::Product>, 9> product_keys = {{
    {"名称", &engine::Product::name},
    {"宽", &engine::Product::width_mm},
    {"高", &engine::Product::height_mm},
    {"像素宽", &engine::Product::pixels_across},
    {"像素高", &engine::Product::pixels_down},
    {"边框余量", &engine::Product::allowance_mm},
    {"每电源带", &engine::Product::units_per_supply},
    {"功率", &engine::Product::watts},
    {"单价", &engine::Product::unit_price},
}};

// The eight inputs follow 型号, keyed by the window's field names.
inline constexpr std::array<TextKey<ProjectScreen>, 2> screen_keys = {{
    {"名称", &ProjectScreen::name},
    {"型号", &ProjectScreen::model},
}};

inline constexpr std::array<TextKey<eq::ItemLine>, 5> line_keys = {{
    {"名称", &eq::ItemLine::name},
    {"规格", &eq::ItemLine::details},
    {"数量", &eq::ItemLine::quantity},
    {"单位", &eq::ItemLine::unit},
    {"单价", &eq::ItemLine::unit_price},
}};

}  // namespace pixtallo::documents::project_keys
