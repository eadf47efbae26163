#include "documents/sheets.hpp"

#include <string>

namespace pixtallo::documents {

std::string_view sheet_title(SheetKind kind) noexcept {
    return kind == SheetKind::Customer ? "报价单" : "成本明细";
}

std::string_view sheet_file_prefix(SheetKind kind) noexcept {
    return sheet_title(kind);
}

std::string screen_description(const engine::quote::Quote& quote) {
    const std::string unit = quote.unit_width_mm + " × " + quote.unit_height_mm + " 毫米（" +
                             std::to_string(quote.unit_pixels.across) + " × " +
                             std::to_string(quote.unit_pixels.down) + " 像素）";
    if (quote.preset == nullptr) {
        return quote.model + " · " + std::string(quote.unit) + " " + unit;
    }
    return quote.module_type + " 单元板 " + unit + "· " + quote.frame_profile + " 边框";
}

std::string sheet_html(SheetKind kind, const SheetContent& content) {
    return kind == SheetKind::Customer ? customer_sheet_html(content) : costing_sheet_html(content);
}

}  // namespace pixtallo::documents
