#pragma once
// A --products file: a CSV of products with the product's fields as headers (名称, 类型, 宽, 高,
// 像素宽, 像素高, 边框余量, 每电源带, and optionally 功率 and 单价), read as a batch is (UTF-8
// or GB18030). Each row is one product, checked as the window checks it.

#include <optional>
#include <string_view>
#include <vector>

#include "app/quote/diagnostics.hpp"
#include "app/quote/io/byte_source.hpp"
#include "engine/product.hpp"

namespace pixtallo::app::quote {

// The products in the file, in order; none when anything is wrong, with every problem reported
// by line (and by field: "products.csv:3: 宽必须大于 0"). A file without any product is wrong
// too. Throws io::InputError when the source does.
std::optional<std::vector<engine::Product>> read_products(io::ByteSource& source,
                                                          std::string_view source_name,
                                                          Diagnostics& diagnostics);

}  // namespace pixtallo::app::quote
