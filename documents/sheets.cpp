#include "documents/sheets.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/quote/module_pixels.hpp"

namespace pixtallo::documents {
namespace {

// A length in metres as whole millimetres.
std::int64_t millimetres(double metres) {
    return std::llround(metres * 1000);
}

}  // namespace

std::string_view sheet_title(SheetKind kind) noexcept {
    return kind == SheetKind::Customer ? "报价单" : "成本明细";
}

std::string_view sheet_file_prefix(SheetKind kind) noexcept {
    return sheet_title(kind);
}

std::string screen_description(const engine::quote::Quote& quote) {
    if (quote.preset == nullptr) {
        return quote.model + " · " + std::string(quote.unit) + " " + quote.unit_width_mm + " × " +
               quote.unit_height_mm + " 毫米（" + std::to_string(quote.unit_pixels.across) + " × " +
               std::to_string(quote.unit_pixels.down) + " 像素）";
    }
    std::string text = quote.module_type + " 单元板";
    if (quote.preset != nullptr) {
        text += " " + std::to_string(millimetres(quote.preset->preset.module_width)) + " × " +
                std::to_string(millimetres(quote.preset->preset.module_height)) + " 毫米";
    }
    if (const auto pixels = engine::quote::module_pixels(quote.module_type)) {
        text += "（" + std::to_string(pixels->across) + " × " + std::to_string(pixels->down) +
                " 像素）· ";
    } else {
        text += " · ";
    }
    return text + quote.frame_profile + " 边框";
}

std::string sheet_html(SheetKind kind, const SheetContent& content) {
    return kind == SheetKind::Customer ? customer_sheet_html(content) : costing_sheet_html(content);
}

}  // namespace pixtallo::documents
