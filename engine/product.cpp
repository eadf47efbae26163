#include "engine/product.hpp"

#include <cmath>

#include "engine/convert.hpp"
#include "engine/decimal.hpp"
#include "engine/quote/blank.hpp"
#include "engine/quote/money.hpp"
#include "text/ascii_case.hpp"

namespace pixtallo::engine {
namespace {

constexpr std::int32_t most_pixels = 100'000;

// 功率 and 每电源带 are multiplied and divided exactly: bounded, they stay far inside 128 bits.
constexpr Wide most_per_unit = 100'000;
constexpr std::int64_t unit_decimals = 4;

enum class Sign : std::uint8_t { Positive, NotNegative };

// A decimal field of a product and the rules it must keep.
struct NumberField {
    std::string_view name;
    const std::string Product::*text;
    bool optional;
    Sign sign;
    int metres_shift;      // decimal places to move: -3 for millimetres read as metres, else 0
    bool money = false;    // must also be an amount in fen
    bool bounded = false;  // at most most_per_unit, with at most unit_decimals decimals
};

constexpr NumberField width_field{"宽", &Product::width_mm, false, Sign::Positive, -3};
constexpr NumberField height_field{"高", &Product::height_mm, false, Sign::Positive, -3};
constexpr NumberField allowance_field{"边框余量", &Product::allowance_mm, false, Sign::NotNegative,
                                      -3};
constexpr NumberField per_supply_field{
    "每电源带", &Product::units_per_supply, false, Sign::Positive, 0, false, true};
constexpr NumberField watts_field{"功率", &Product::watts, true, Sign::NotNegative, 0, false, true};
constexpr NumberField price_field{"单价", &Product::unit_price, true, Sign::NotNegative, 0, true};

std::string quoted(std::string_view name, std::string_view text, std::string_view what) {
    return std::string(name) + "“" + std::string(text) + "”" + std::string(what);
}

// The double nearest to digits x 10^(exponent + shift): the digits are written out in ASCII and
// read by the engine's one number reader, which rounds to nearest.
double nearest_double(const Decimal& d, int shift) {
    std::string digits;
    for (Wide rest = d.digits; rest != 0 || digits.empty(); rest /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    }
    const double magnitude =
        text_to_number(digits + "e" + std::to_string(d.exponent + std::int64_t{shift}));
    return d.negative ? -magnitude : magnitude;
}

// The field's problem, if it has one; none for a good value or an unset optional field.
std::optional<std::string> number_problem(const Product& p, const NumberField& field) {
    const std::string& text = p.*field.text;
    if (quote::is_blank(text)) {
        return field.optional ? std::nullopt : std::optional(std::string(field.name) + "为空");
    }
    const std::optional<Decimal> d = read_decimal(text, typed_number_forms);
    if (!d) {
        return quoted(field.name, text, "不是数字");
    }
    // 38 significant digits is beyond any size or price; the value could not be held exactly.
    if (d->overflow) {
        return quoted(field.name, text, "位数过多");
    }
    const bool zero = d->digits == 0;
    if (field.sign == Sign::Positive && (zero || d->negative)) {
        return std::string(field.name) + "必须大于 0";
    }
    if (field.sign == Sign::NotNegative && d->negative && !zero) {
        return std::string(field.name) + "不能小于 0";
    }
    const double value = nearest_double(*d, field.metres_shift);
    if (std::isinf(value)) {
        return std::string(field.name) + "过大";
    }
    if (field.sign == Sign::Positive && value == 0.0) {
        return std::string(field.name) + "必须大于 0";  // too small to be told from 0
    }
    if (field.bounded &&
        (-d->exponent > unit_decimals || value > static_cast<double>(most_per_unit))) {
        return quoted(field.name, text, "须不大于 100000，最多四位小数");
    }
    if (field.money && !quote::decimal_to_fen(*d)) {
        return std::string(field.name) + "过大";
    }
    return std::nullopt;
}

// A whole number of pixels, 1 to most_pixels.
std::optional<std::int32_t> pixel_count(std::string_view text) noexcept {
    const std::optional<Decimal> d = read_decimal(text, typed_number_forms);
    if (!d || d->negative || d->overflow || d->digits == 0) {
        return std::nullopt;
    }
    Wide count = d->digits;
    std::int64_t exponent = d->exponent;
    for (; exponent < 0 && count % 10 == 0; ++exponent) {
        count /= 10;  // "128.0" is a whole number too
    }
    if (exponent < 0) {
        return std::nullopt;
    }
    for (std::int64_t i = 0; i < exponent && count <= most_pixels; ++i) {
        count *= 10;
    }
    if (count > most_pixels) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(count);
}

std::optional<std::string> pixels_problem(std::string_view name, const std::string& text) {
    if (quote::is_blank(text)) {
        return std::string(name) + "为空";
    }
    if (!pixel_count(text)) {
        return quoted(name, text, "不是 1 到 100000 之间的整数");
    }
    return std::nullopt;
}

// The problems of the fields themselves, name aside, in field order.
std::vector<std::string> field_problems(const Product& p) {
    std::vector<std::string> problems;
    const auto add = [&](std::optional<std::string> problem) {
        if (problem) {
            problems.push_back(std::move(*problem));
        }
    };
    add(number_problem(p, width_field));
    add(number_problem(p, height_field));
    add(pixels_problem("像素宽", p.pixels_across));
    add(pixels_problem("像素高", p.pixels_down));
    add(number_problem(p, allowance_field));
    add(number_problem(p, per_supply_field));
    add(number_problem(p, watts_field));
    add(number_problem(p, price_field));
    return problems;
}

constexpr std::size_t most_name_suggestions = 3;

// The text up to its first blank, blanks around it dropped.
std::string_view first_word(std::string_view text) noexcept {
    text = quote::without_blanks_around(text);
    std::size_t end = 0;
    while (end < text.size() && !quote::is_blank_byte(text[end]) &&
           !text.substr(end).starts_with(quote::ideographic_space)) {
        ++end;
    }
    return text.substr(0, end);
}

// The field's value, once it is known to have no problem.
double value_of(const Product& p, const NumberField& field) {
    return nearest_double(*read_decimal(p.*field.text, typed_number_forms), field.metres_shift);
}

}  // namespace

std::string_view product_kind_name(ProductKind kind) noexcept {
    return kind == ProductKind::Cabinet ? "箱体" : "单元板";
}

std::optional<ProductKind> product_kind_by_name(std::string_view name) noexcept {
    name = quote::without_blanks_around(name);
    for (const ProductKind kind : {ProductKind::Module, ProductKind::Cabinet}) {
        if (name == product_kind_name(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

bool same_product_name(std::string_view a, std::string_view b) noexcept {
    return text::equal_ignoring_ascii_case(quote::without_blanks_around(a),
                                           quote::without_blanks_around(b));
}

const Product* find_product(std::string_view name, std::span<const Product> products) noexcept {
    for (const Product& product : products) {
        if (same_product_name(product.name, name)) {
            return &product;
        }
    }
    return nullptr;
}

std::vector<std::string_view> closest_product_names(std::string_view name,
                                                    std::span<const Product> products) {
    std::vector<std::string_view> names;
    const std::string_view word = first_word(name);
    if (word.empty()) {
        return names;
    }
    for (const Product& product : products) {
        if (text::equal_ignoring_ascii_case(first_word(product.name), word)) {
            names.push_back(quote::without_blanks_around(product.name));
        }
    }
    if (names.size() > most_name_suggestions) {
        names.clear();  // too many to be a useful hint
    }
    return names;
}

std::vector<std::string> product_problems(const Product& p, std::span<const Product> others) {
    std::vector<std::string> problems;
    const std::string_view name = quote::without_blanks_around(p.name);
    if (name.empty()) {
        problems.emplace_back("名称为空");
    } else if (find_product(name, others) != nullptr) {
        problems.push_back(quoted("名称", name, "已有"));
    } else if (find_preset(name) != nullptr) {
        problems.push_back(quoted("名称", name, "是预设型号的名称"));
    }
    std::vector<std::string> fields = field_problems(p);
    problems.insert(problems.end(), std::make_move_iterator(fields.begin()),
                    std::make_move_iterator(fields.end()));
    return problems;
}

std::optional<PanelPreset> product_panel(const Product& p) {
    if (!field_problems(p).empty()) {
        return std::nullopt;
    }
    return PanelPreset{value_of(p, width_field), value_of(p, height_field),
                       value_of(p, allowance_field), value_of(p, per_supply_field)};
}

std::optional<UnitPixels> product_pixels(const Product& p) noexcept {
    const std::optional<std::int32_t> across = pixel_count(p.pixels_across);
    const std::optional<std::int32_t> down = pixel_count(p.pixels_down);
    if (!across || !down) {
        return std::nullopt;
    }
    return UnitPixels{*across, *down};
}

}  // namespace pixtallo::engine
