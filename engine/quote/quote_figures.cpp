#include "engine/quote/quote_figures.hpp"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/convert.hpp"
#include "engine/decimal.hpp"
#include "engine/quote/blank.hpp"
#include "engine/quote/module_pixels.hpp"

namespace pixtallo::engine::quote {
namespace {

constexpr std::string_view frame_word = "边框";
constexpr std::string_view amount_out_of_range = "金额超出范围";

std::string_view trim_blanks(std::string_view text) noexcept {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A whole number of up to 13 digits without leading zeros: the real form writes it back as it
// is, so reading and writing it can be skipped.
bool is_plain_whole_number(std::string_view text) noexcept {
    const std::optional<Decimal> d = read_decimal(text, {});
    return d && !d->negative && text.size() <= 13 && text.find('.') == std::string_view::npos &&
           (text.front() != '0' || text.size() == 1);
}

// A whole number in decimal, appended without a temporary string.
void append_integer(std::string& out, std::int64_t value) {
    char digits[20];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A count as the procedure reads it. The procedure writes counts as plain integers: a text that is
// all an int32 (digits, an optional minus) reads as that integer exactly, whose truncation is
// itself, so the floating-point reading is needed only for any other text.
std::int32_t count_of(const FieldTexts& fields, Field field) {
    const std::string& text = fields.text(field);
    const char* const end = text.data() + text.size();
    std::int32_t count = 0;
    const auto [last, error] = std::from_chars(text.data(), end, count);
    if (error == std::errc{} && last == end) {
        return count;
    }
    return truncate_to_integer(text_to_number(text));
}

// 功率 and 每电源带 carry at most this many decimals (product_problems), so each is a whole
// number of ten-thousandths; 25 W and 8 modules are too.
constexpr int per_unit_decimals = 4;
constexpr Wide one_unit = 10'000;                     // 10^per_unit_decimals
constexpr Wide most_ten_thousandths = 1'000'000'000;  // 100000 with four decimals

// A plain decimal of at most four decimals and at most 100000, as ten-thousandths; none for
// anything else.
std::optional<Wide> ten_thousandths(std::string_view text) noexcept {
    const std::optional<Decimal> d =
        read_decimal(text, {.full_width = true, .blanks_around = true});
    if (!d || d->negative || d->overflow || -d->exponent > per_unit_decimals || d->exponent > 0) {
        return std::nullopt;
    }
    Wide value = d->digits;
    for (std::int64_t place = d->exponent; place < per_unit_decimals; ++place) {
        value *= 10;
    }
    return value <= most_ten_thousandths ? std::optional(value) : std::nullopt;
}

// A whole number of 10^-decimals in decimal, trailing zeros of the fraction dropped.
void append_scaled(std::string& out, Wide value, int decimals) {
    std::string digits;
    for (Wide rest = value; rest != 0 || digits.size() <= static_cast<std::size_t>(decimals);
         rest /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    }
    const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
    out.append(digits, 0, whole);
    const std::size_t last = digits.find_last_not_of('0');
    if (last != std::string::npos && last >= whole) {
        out += '.';
        out.append(digits, whole, last + 1 - whole);
    }
}

}  // namespace

std::string_view module_type_of(std::string_view caption) noexcept {
    return trim_blanks(caption.substr(0, caption.find(' ')));
}

std::string_view frame_profile_of(std::string_view caption) noexcept {
    const std::size_t blank = caption.find(' ');
    std::string_view profile =
        blank == std::string_view::npos ? std::string_view{} : caption.substr(blank + 1);
    if (profile.ends_with(frame_word)) {
        profile.remove_suffix(frame_word.size());
    }
    return trim_blanks(profile);
}

std::string number_as_read(std::string_view text) {
    if (is_plain_whole_number(text)) {
        return std::string(text);
    }
    return number_to_text(text_to_number(text));
}

void append_max_power_watts(std::string& out, Wide max_power) {
    append_scaled(out, max_power, per_unit_decimals);
}

std::string max_power_kilowatts_text(Wide max_power) {
    std::string text;
    append_scaled(text, max_power, per_unit_decimals + 3);
    return text;
}

void append_margin_rate(std::string& out, Fen margin, Fen total) {
    if (total == 0) {
        out += "—";
        return;
    }
    // |margin| < 2 x 10^14 fen, so 2000 x |margin| stays far inside 64 bits.
    const std::int64_t m = std::llabs(margin);
    const std::int64_t t = std::llabs(total);
    const std::int64_t tenths = (m * 2000 + t) / (2 * t);
    if (tenths != 0 && (margin < 0) != (total < 0)) {
        out += '-';
    }
    append_integer(out, tenths / 10);
    out += '.';
    out += static_cast<char>('0' + tenths % 10);
    out += '%';
}

std::variant<QuoteFigures, NoQuote> quote_figures(const PresetEntry& preset,
                                                  const FieldTexts& fields) {
    return quote_figures(preset_model(preset), fields);
}

std::variant<QuoteFigures, NoQuote> quote_figures(const QuotedModel& model,
                                                  const FieldTexts& fields) {
    const std::optional<ModulePixels>& pixels = model.pixels;
    if (!pixels) {
        return NoQuote{"未知的单元板类型"};
    }
    const std::optional<Wide> per_supply = ten_thousandths(model.units_per_supply);
    if (!per_supply || *per_supply == 0) {
        return NoQuote{"每电源带不是正数"};
    }
    std::optional<Wide> watts;
    if (!is_blank(model.watts_per_unit)) {
        watts = ten_thousandths(model.watts_per_unit);
        if (!watts) {
            return NoQuote{"功率不是数字"};
        }
    }
    QuoteFigures figures{};
    figures.modules_across = count_of(fields, Field::ModulesAcross);
    figures.modules_down = count_of(fields, Field::ModulesDown);
    if (figures.modules_across < 1 || figures.modules_down < 1) {
        return NoQuote{"不足一块单元板"};
    }
    // Two positive 32-bit counts: the product stays below 2^62.
    figures.modules = std::int64_t{figures.modules_across} * figures.modules_down;
    figures.pixels_across = std::int64_t{figures.modules_across} * pixels->across;
    figures.pixels_down = std::int64_t{figures.modules_down} * pixels->down;
    // Below 2^62 x 10^4 over at least 1: exact in 128 bits, and the quotient fits 64.
    const Wide scaled_units = static_cast<Wide>(figures.modules) * one_unit;
    figures.supplies_to_order = static_cast<std::int64_t>(
        scaled_units / *per_supply + (scaled_units % *per_supply != 0 ? 1 : 0));
    if (watts) {
        figures.max_power = static_cast<Wide>(figures.modules) * *watts;
    }

    const std::optional<Fen> total = text_to_fen(fields.text(Field::Total));
    const std::optional<Fen> cost = text_to_fen(fields.text(Field::Cost));
    if (!total || !cost) {
        return NoQuote{std::string(amount_out_of_range)};
    }
    figures.total = *total;
    figures.cost = *cost;
    figures.margin = figures.total - figures.cost;

    // Each line from the texts the fields show, times the price as the procedure read it.
    const std::string frame_price = number_as_read(fields.text(Field::FramePrice));
    const std::array<std::optional<Fen>, costing_line_count> amounts = {
        product_to_fen(1, fields.text(Field::Modules),
                       number_as_read(fields.text(Field::ModulePrice))),
        product_to_fen(1, fields.text(Field::PowerSupplies),
                       number_as_read(fields.text(Field::PsuPrice))),
        text_to_fen(number_as_read(fields.text(Field::Card))),
        product_to_fen(2, fields.text(Field::FrameWidth), frame_price),
        product_to_fen(2, fields.text(Field::FrameHeight), frame_price),
        text_to_fen(number_as_read(fields.text(Field::Other))),
    };
    // Each line is below fen_limit, so six of them and the cost sum well inside 64 bits.
    Fen sum = 0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < costing_line_count; ++i) {
        if (!amounts[i]) {
            return NoQuote{std::string(amount_out_of_range)};
        }
        figures.costing[i] = *amounts[i];
        sum += *amounts[i];
        if (std::llabs(*amounts[i]) > std::llabs(figures.costing[largest])) {
            largest = i;
        }
    }
    // The procedure rounded its double sum once; the lines were rounded one by one.
    figures.costing[largest] += figures.cost - sum;
    if (std::llabs(figures.costing[largest]) >= fen_limit) {
        return NoQuote{std::string(amount_out_of_range)};
    }
    return figures;
}

}  // namespace pixtallo::engine::quote
