// A product from arbitrary field texts: it has a panel exactly when it has no problems, the
// panel's sizes are finite and positive (the allowance not negative), and quoting it over a fixed
// request gives a quote or a reason, never a crash; a quote with 功率 has a maximum power.
//
// Input: the texts of 宽, 高, 像素宽, 像素高, 边框余量, 每电源带, 功率 and 单价, one per line;
// missing lines are empty. "320\n160\n128\n64\n40\n8\n30\n".

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/product.hpp"
#include "engine/quotation.hpp"
#include "engine/quote/blank.hpp"
#include "engine/quote/quote.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

using namespace pixtallo::engine;

Product product_from(std::string_view input) {
    Product p;
    p.name = "P";
    std::string* const fields[] = {&p.width_mm,    &p.height_mm,    &p.pixels_across,
                                   &p.pixels_down, &p.allowance_mm, &p.units_per_supply,
                                   &p.watts,       &p.unit_price};
    for (std::string* field : fields) {
        const std::size_t end = input.find('\n');
        *field = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    }
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Product p = product_from({reinterpret_cast<const char*>(data), size});
    const std::optional<PanelPreset> panel = product_panel(p);
    PIXTALLO_FUZZ_CHECK(panel.has_value() == product_problems(p, {}).empty());
    if (!panel) {
        return 0;
    }
    PIXTALLO_FUZZ_CHECK(std::isfinite(panel->module_width) && panel->module_width > 0);
    PIXTALLO_FUZZ_CHECK(std::isfinite(panel->module_height) && panel->module_height > 0);
    PIXTALLO_FUZZ_CHECK(std::isfinite(panel->frame_allowance) && panel->frame_allowance >= 0);
    PIXTALLO_FUZZ_CHECK(std::isfinite(panel->units_per_supply) && panel->units_per_supply > 0);

    const std::optional<quote::QuotedModel> model = quote::product_model(p);
    PIXTALLO_FUZZ_CHECK(model.has_value());
    FieldTexts fields;
    fields.write(Field::Width, "5.2");
    fields.write(Field::Height, "2.1");
    fields.write(Field::ModulePrice, "95");
    fields.write(Field::Price, "2800");
    QuotationProcedure(model->panel).run(fields);
    const auto made = quote::make_quote(*model, fields);
    if (const auto* q = std::get_if<quote::Quote>(&made)) {
        PIXTALLO_FUZZ_CHECK(q->max_power_watts.empty() == quote::is_blank(p.watts));
        PIXTALLO_FUZZ_CHECK(q->supplies_to_order >= 1);
    }
    return 0;
}
