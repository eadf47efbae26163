#pragma once
// The form of one product of the user's own: its ten fields, and its problems on the fields they
// name.

#include <span>
#include <string>
#include <vector>

#include "engine/product.hpp"
#include "ui/toolkit/toolkit.hpp"

namespace pixtallo::ui {

// 名称, 类型 (a choice of 单元板 and 箱体), 宽(mm), 高(mm), 像素宽, 像素高, 边框余量(mm), 每电源带,
// 功率(W), 单价(元), filled with `product`.
std::vector<FormField> product_form(const engine::Product& product);
engine::Product product_from_form(const std::vector<std::string>& texts);
// Every problem of the form's product beside `others` (the products it must not clash with),
// each on the field whose name it starts with.
std::vector<FormProblem> product_form_problems(const std::vector<std::string>& texts,
                                               std::span<const engine::Product> others);

}  // namespace pixtallo::ui
