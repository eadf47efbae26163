#include "engine/quote/capital_numerals.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace pixtallo::engine::quote {
namespace {

constexpr std::array<std::string_view, 10> digit_words = {"零", "壹", "贰", "叁", "肆",
                                                          "伍", "陆", "柒", "捌", "玖"};
// Within a group of four, by position from the right.
constexpr std::array<std::string_view, 4> place_words = {"", "拾", "佰", "仟"};

// The words of one amount, gathered before one append: a batch writes one on every row. At most
// 负, twelve digits with their places, five 零, 万, 亿, 元 and three more words, of three bytes
// each.
class Words {
  public:
    // Every word but the units' empty place word is one character of three bytes: a copy of
    // that fixed size stays inline, where one of any size is a library call.
    Words& operator+=(std::string_view word) noexcept {
        constexpr std::size_t character = 3;
        if (word.size() == character) {
            std::memcpy(bytes_.data() + size_, word.data(), character);
        } else {
            std::memcpy(bytes_.data() + size_, word.data(), word.size());
        }
        size_ += word.size();
        return *this;
    }
    std::string_view text() const noexcept { return {bytes_.data(), size_}; }

  private:
    std::array<char, 160> bytes_{};
    std::size_t size_ = 0;
};

// Whole yuan below 10^12, at least 1: groups of four digits from 亿 down.
void append_whole_yuan_words(Words& text, std::uint64_t yuan) {
    std::array<unsigned, 12> digits{};  // digits[p] is the digit of 10^p
    for (std::size_t p = 0; p < digits.size(); ++p, yuan /= 10) {
        digits[p] = static_cast<unsigned>(yuan % 10);
    }
    int last_non_zero = -1;  // position of the last digit written, -1 before the first
    for (int p = static_cast<int>(digits.size()) - 1; p >= 0; --p) {
        const unsigned digit = digits[static_cast<std::size_t>(p)];
        if (digit != 0) {
            // Zeros between two non-zero digits write one 零, unless they only end the group
            // just above and this digit is its neighbour group's 仟 (壹拾万柒仟).
            const bool zeros_between = last_non_zero >= 0 && last_non_zero - p > 1;
            const bool only_end_the_group_above = p % 4 == 3 && last_non_zero / 4 == p / 4 + 1;
            if (zeros_between && !only_end_the_group_above) {
                text += digit_words[0];
            }
            text += digit_words[digit];
            text += place_words[static_cast<std::size_t>(p % 4)];
            last_non_zero = p;
        }
        // A group with any non-zero digit ends in its unit (万, 亿).
        if (p == 4 || p == 8) {
            const auto at = static_cast<std::size_t>(p);
            if (digits[at] + digits[at + 1] + digits[at + 2] + digits[at + 3] != 0) {
                text += p == 4 ? "万" : "亿";
            }
        }
    }
}

}  // namespace

void append_capital_numerals(std::string& out, Fen amount) {
    if (amount <= -fen_limit || amount >= fen_limit) {
        out += out_of_range_text;
        return;
    }
    if (amount == 0) {
        out += "零元整";
        return;
    }
    const auto magnitude = static_cast<std::uint64_t>(amount < 0 ? -amount : amount);
    const std::uint64_t yuan = magnitude / 100;
    const auto jiao = static_cast<std::size_t>(magnitude / 10 % 10);
    const auto fen = static_cast<std::size_t>(magnitude % 10);

    Words text;
    if (amount < 0) {
        text += "负";
    }
    if (yuan != 0) {
        append_whole_yuan_words(text, yuan);
        text += "元";
    }
    if (jiao != 0) {
        text += digit_words[jiao];
        text += "角";
    } else if (fen != 0 && yuan != 0) {
        text += digit_words[0];  // 壹元零伍分
    }
    if (fen != 0) {
        text += digit_words[fen];
        text += "分";
    } else {
        text += "整";
    }
    out += text.text();
}

std::string capital_numerals(Fen amount) {
    std::string text;
    append_capital_numerals(text, amount);
    return text;
}

std::string capital_numerals(std::string_view amount_text) {
    const std::optional<Fen> amount = text_to_fen(amount_text);
    return amount ? capital_numerals(*amount) : std::string(out_of_range_text);
}

}  // namespace pixtallo::engine::quote
