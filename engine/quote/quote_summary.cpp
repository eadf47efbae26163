#include "engine/quote/quote_summary.hpp"

namespace pixtallo::engine::quote {

std::string quote_summary(const Quote& quote) {
    std::string text;
    text += quote.preset->caption;
    text += "\n外形尺寸：" + quote.screen_width + " × " + quote.screen_height + " 米\n";
    text += "面积：" + quote.screen_area + " 平方米\n";
    text += "单元板：" + std::to_string(quote.modules_across) + " × " +
            std::to_string(quote.modules_down) + " = " + std::to_string(quote.modules) + " 块\n";
    text += "分辨率：" + std::to_string(quote.pixels_across) + " × " +
            std::to_string(quote.pixels_down) + "\n";
    text += "总价：" + fen_to_grouped_text(quote.total) + " 元\n";
    text += "大写：" + quote.total_in_capitals + "\n";
    return text;
}

}  // namespace pixtallo::engine::quote
