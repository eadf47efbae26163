#include "engine/quote/quote.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/convert.hpp"
#include "engine/quote/capital_numerals.hpp"
#include "engine/quote/module_pixels.hpp"

namespace pixtallo::engine::quote {
namespace {

constexpr std::string_view frame_word = "边框";
constexpr std::string_view amount_out_of_range = "金额超出范围";

std::string_view trim_blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "P10 4090边框" -> {"P10", "4090"}; "P12.5 4590 边框" -> {"P12.5", "4590"}.
std::pair<std::string, std::string> split_caption(std::string_view caption) {
    const std::size_t blank = caption.find(' ');
    const std::string_view type = caption.substr(0, blank);
    std::string_view profile =
        blank == std::string_view::npos ? std::string_view{} : caption.substr(blank + 1);
    if (profile.ends_with(frame_word)) {
        profile.remove_suffix(frame_word.size());
    }
    return {std::string(trim_blanks(type)), std::string(trim_blanks(profile))};
}

// A whole number of up to 13 digits without leading zeros: the real form writes it back as it
// is, so reading and writing it can be skipped.
bool is_plain_whole_number(std::string_view text) {
    if (text.empty() || text.size() > 13 || (text.front() == '0' && text.size() > 1)) {
        return false;
    }
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A price as the procedure read it: leniently, then in the field's own number form.
std::string as_read(const Fields& fields, Field field) {
    std::string text = fields.read(field);
    if (is_plain_whole_number(text)) {
        return text;
    }
    return number_to_text(text_to_number(text));
}

std::int32_t count_of(const Fields& fields, Field field) {
    return truncate_to_integer(text_to_number(fields.read(field)));
}

// modules x 25 W, built from modules / 4 so that it never overflows.
std::string watts_text(std::int64_t modules) {
    const std::int64_t hundreds = modules / 4;
    const std::int64_t rest = modules % 4 * watts_per_module;
    if (hundreds == 0) {
        return std::to_string(rest);
    }
    std::string text = std::to_string(hundreds);
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

// modules x 25 / 1000 kW = modules / 40, exact: the remainder gives at most three decimals.
std::string kilowatts_text(std::int64_t modules) {
    std::string text = std::to_string(modules / 40);
    std::int64_t thousandths = modules % 40 * watts_per_module;
    if (thousandths != 0) {
        text += '.';
        for (std::int64_t place = 100; place > 0 && thousandths != 0; place /= 10) {
            text += static_cast<char>('0' + thousandths / place);
            thousandths %= place;
        }
    }
    return text;
}

}  // namespace

std::variant<Quote, NoQuote> make_quote(const PresetEntry& preset, const Fields& fields) {
    Quote quote{};
    quote.preset = &preset;
    std::tie(quote.module_type, quote.frame_profile) = split_caption(preset.caption);
    const std::optional<ModulePixels> pixels = module_pixels(quote.module_type);
    if (!pixels) {
        return NoQuote{"未知的单元板类型"};
    }

    quote.modules_across = count_of(fields, Field::ModulesAcross);
    quote.modules_down = count_of(fields, Field::ModulesDown);
    if (quote.modules_across < 1 || quote.modules_down < 1) {
        return NoQuote{"不足一块单元板"};
    }
    // Two positive 32-bit counts: the product stays below 2^62.
    quote.modules = std::int64_t{quote.modules_across} * quote.modules_down;
    quote.screen_width = fields.read(Field::ScreenWidth);
    quote.screen_height = fields.read(Field::ScreenHeight);
    quote.screen_area = fields.read(Field::ScreenArea);
    quote.pixels_across = std::int64_t{quote.modules_across} * pixels->across;
    quote.pixels_down = std::int64_t{quote.modules_down} * pixels->down;
    quote.max_power_watts = watts_text(quote.modules);
    quote.max_power_kilowatts = kilowatts_text(quote.modules);
    quote.supplies_to_order =
        quote.modules / modules_per_supply + (quote.modules % modules_per_supply != 0 ? 1 : 0);

    quote.price_per_square_metre = as_read(fields, Field::Price);
    const std::optional<Fen> total = text_to_fen(fields.read(Field::Total));
    const std::optional<Fen> cost = text_to_fen(fields.read(Field::Cost));
    if (!total || !cost) {
        return NoQuote{std::string(amount_out_of_range)};
    }
    quote.total = *total;
    quote.cost = *cost;
    quote.margin = quote.total - quote.cost;
    quote.margin_rate = margin_rate_text(quote.margin, quote.total);
    quote.total_in_capitals = capital_numerals(quote.total);

    const std::string modules_text = fields.read(Field::Modules);
    const std::string supplies_text = fields.read(Field::PowerSupplies);
    quote.supplies = supplies_text;
    const std::string frame_width = fields.read(Field::FrameWidth);
    const std::string frame_height = fields.read(Field::FrameHeight);
    const std::string frame_price = as_read(fields, Field::FramePrice);
    quote.costing = {{
        {"单元板", modules_text, "块", as_read(fields, Field::ModulePrice), 0},
        {"电源", supplies_text, "个", as_read(fields, Field::PsuPrice), 0},
        {"控制卡", "1", "套", as_read(fields, Field::Card), 0},
        {"边框（长）", "2 × " + frame_width, "米", frame_price, 0},
        {"边框（高）", "2 × " + frame_height, "米", frame_price, 0},
        {"其它费用", "1", "项", as_read(fields, Field::Other), 0},
    }};
    const std::array<std::optional<Fen>, costing_line_count> amounts = {
        product_to_fen(1, modules_text, quote.costing[0].unit_price),
        product_to_fen(1, supplies_text, quote.costing[1].unit_price),
        text_to_fen(quote.costing[2].unit_price),
        product_to_fen(2, frame_width, frame_price),
        product_to_fen(2, frame_height, frame_price),
        text_to_fen(quote.costing[5].unit_price),
    };
    // Each line is below fen_limit, so six of them and the cost sum well inside 64 bits.
    Fen sum = 0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < costing_line_count; ++i) {
        if (!amounts[i]) {
            return NoQuote{std::string(amount_out_of_range)};
        }
        quote.costing[i].amount = *amounts[i];
        sum += *amounts[i];
        if (std::llabs(*amounts[i]) > std::llabs(quote.costing[largest].amount)) {
            largest = i;
        }
    }
    // The procedure rounded its double sum once; the lines were rounded one by one.
    quote.costing[largest].amount += quote.cost - sum;
    if (std::llabs(quote.costing[largest].amount) >= fen_limit) {
        return NoQuote{std::string(amount_out_of_range)};
    }
    return quote;
}

}  // namespace pixtallo::engine::quote
