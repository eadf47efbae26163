#include "ui/main_window/product_form.hpp"

#include <array>
#include <utility>

namespace pixtallo::ui {
namespace {

using engine::Product;

constexpr std::string_view kind_label = "类型";
constexpr std::size_t kind_place = 1;  // after 名称

// The text fields in the form's order, the kind left out; a unit in brackets after the name the
// engine's problems use.
constexpr std::array<std::pair<std::string_view, std::string Product::*>, 9> form_fields = {{
    {"名称", &Product::name},
    {"宽(mm)", &Product::width_mm},
    {"高(mm)", &Product::height_mm},
    {"像素宽", &Product::pixels_across},
    {"像素高", &Product::pixels_down},
    {"边框余量(mm)", &Product::allowance_mm},
    {"每电源带", &Product::units_per_supply},
    {"功率(W)", &Product::watts},
    {"单价(元)", &Product::unit_price},
}};

// The form's place of a text field.
std::size_t form_place(std::size_t text_field) {
    return text_field < kind_place ? text_field : text_field + 1;
}

// The field a problem names: the one with the longest name the message starts with ("像素宽…"
// is 像素宽's, not 宽's).
std::optional<std::size_t> field_named(std::string_view message) {
    std::optional<std::size_t> named;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < form_fields.size(); ++i) {
        const std::string_view label = form_fields[i].first;
        const std::string_view name = label.substr(0, label.find('('));
        if (message.starts_with(name) && name.size() > longest) {
            named = form_place(i);
            longest = name.size();
        }
    }
    return named;
}

}  // namespace

std::vector<FormField> product_form(const Product& product) {
    std::vector<FormField> fields;
    for (const auto& [label, member] : form_fields) {
        fields.push_back({label, product.*member});
    }
    const auto kind_name = [](engine::ProductKind kind) { return engine::product_kind_name(kind); };
    fields.insert(fields.begin() + kind_place, {kind_label,
                                                std::string(kind_name(product.kind)),
                                                FieldLines::Single,
                                                {kind_name(engine::ProductKind::Module),
                                                 kind_name(engine::ProductKind::Cabinet)}});
    return fields;
}

Product product_from_form(const std::vector<std::string>& texts) {
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    Product product;
    for (std::size_t i = 0; i < form_fields.size(); ++i) {
        product.*form_fields[i].second = text(form_place(i));
    }
    product.kind =
        engine::product_kind_by_name(text(kind_place)).value_or(engine::ProductKind::Module);
    return product;
}

std::vector<FormProblem> product_form_problems(const std::vector<std::string>& texts,
                                               std::span<const Product> others) {
    std::vector<FormProblem> problems;
    for (std::string& message : engine::product_problems(product_from_form(texts), others)) {
        const auto field = field_named(message);
        problems.push_back({field, std::move(message)});
    }
    return problems;
}

}  // namespace pixtallo::ui
