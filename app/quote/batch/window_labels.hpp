#pragma once
// The captions the window shows beside its input boxes, as an office sheet copies them into a
// batch header: "屏长(米):", "C、其它成本费用(元)：", "D、整屏给客户报价:".

#include <cstddef>
#include <optional>
#include <string_view>

namespace pixtallo::app::quote::batch {

// The input field's position in engine::input_fields, for a header name that is the caption of
// that field's label in the window: with or without its trailing colon (ASCII or full-width), its
// "C、" or "D、" and its unit in brackets (ASCII or full-width), but never another unit.
std::optional<std::size_t> input_by_window_label(std::string_view name) noexcept;

}  // namespace pixtallo::app::quote::batch
