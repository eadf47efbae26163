#include "engine/quote/item_line.hpp"

#include <utility>

#include "engine/decimal.hpp"
#include "engine/fullwidth_fold.hpp"
#include "engine/quote/blank.hpp"
#include "engine/quote/totals.hpp"

namespace pixtallo::engine::quote {
namespace {

// A number that read_decimal accepted in typed_number_forms, in ASCII, as the exact product reads
// it.
std::string ascii_number(std::string_view text) {
    text = without_blanks_around(text);
    std::string ascii;
    for (std::size_t pos = 0; pos < text.size();) {
        const engine::detail::FoldedChar c = engine::detail::fold_at(text, pos);
        ascii += c.ascii;
        pos += c.length;
    }
    return ascii;
}

std::string not_a_number(const std::string& field, const std::string& text,
                         std::string_view example) {
    return field + "“" + text + "”不是数字，请填写如 " + std::string(example) + "。";
}

}  // namespace

ItemLine lump_sum(std::string name, std::string amount) {
    return ItemLine{std::move(name), {}, {}, {}, std::move(amount)};
}

bool is_empty_line(const ItemLine& line) noexcept {
    return is_blank(line.name) && is_blank(line.details) && is_blank(line.quantity) &&
           is_blank(line.unit) && is_blank(line.unit_price);
}

std::vector<PricedLine> price_lines(std::span<const ItemLine> lines,
                                    std::vector<EntryProblem>& problems) {
    std::vector<PricedLine> priced;
    std::size_t filled = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ItemLine& line = lines[i];
        if (is_empty_line(line)) {
            continue;
        }
        ++filled;
        const std::string item = "明细" + std::to_string(i + 1);
        bool readable = true;
        // A line without a name would print as a blank line that still adds to 合计.
        if (is_blank(line.name)) {
            problems.push_back({item + "名称", item + "名称为空：请填写名称，或清空这一行。"});
            readable = false;
        }
        const bool one = is_blank(line.quantity);
        if (!one && !read_decimal(line.quantity, typed_number_forms)) {
            problems.push_back({item + "数量", not_a_number(item + "数量", line.quantity,
                                                            "26 或 11.232，或留空表示 1")});
            readable = false;
        }
        const std::optional<Fen> unit_price = plain_amount_to_fen(line.unit_price);
        if (is_blank(line.unit_price)) {
            problems.push_back({item + "单价", item + "单价为空：请填写如 3000 或 -500。"});
            readable = false;
        } else if (!unit_price) {
            problems.push_back(
                {item + "单价", not_a_number(item + "单价", line.unit_price, "3000 或 -500")});
            readable = false;
        }
        if (!readable) {
            continue;
        }
        const std::string quantity = one ? "1" : ascii_number(line.quantity);
        const std::optional<Fen> amount =
            product_to_fen(1, quantity, ascii_number(line.unit_price));
        if (!amount) {
            problems.push_back({item + "单价", item + "的金额达到一万亿元，超出范围：请检查数量和单价。"});
            continue;
        }
        priced.push_back({line.name, line.details, quantity, line.unit, *unit_price, *amount});
    }
    if (filled > max_item_lines) {
        problems.push_back({"明细", "明细最多 " + std::to_string(max_item_lines) + " 行，现有 " +
                                        std::to_string(filled) + " 行：请合并或删去几行。"});
    }
    return priced;
}

}  // namespace pixtallo::engine::quote
