#include "engine/decimal.hpp"

#include <cstddef>

#include "engine/fullwidth_fold.hpp"
#include "engine/quote/blank.hpp"

namespace pixtallo::engine {
namespace {

// Walks the text one character at a time, folded when the forms take full-width ones.
class Reader {
public:
    Reader(std::string_view text, bool full_width) noexcept
        : text_(text), full_width_(full_width) {}

    // The character at the cursor; length 0 at the end.
    detail::FoldedChar peek() const noexcept {
        if (pos_ >= text_.size()) {
            return {'\0', 0};
        }
        if (full_width_) {
            return detail::fold_at(text_, pos_);
        }
        const char c = text_[pos_];
        return {static_cast<unsigned char>(c) < 0x80 ? c : detail::not_ascii, 1};
    }
    // Takes the character at the cursor when it is one of `wanted`.
    bool take(std::string_view wanted) noexcept {
        const detail::FoldedChar c = peek();
        if (c.length == 0 || wanted.find(c.ascii) == std::string_view::npos) {
            return false;
        }
        pos_ += c.length;
        return true;
    }
    void advance(const detail::FoldedChar& c) noexcept { pos_ += c.length; }
    std::size_t pos() const noexcept { return pos_; }
    bool at_end() const noexcept { return pos_ == text_.size(); }
    std::string_view from(std::size_t begin) const noexcept {
        return text_.substr(begin, pos_ - begin);
    }

private:
    std::string_view text_;
    bool full_width_;
    std::size_t pos_ = 0;
};

// Digits with at most one point, at least one digit. `shift` gets what the dropped and the
// fraction digits add to the exponent.
bool read_mantissa(Reader& reader, Decimal& d, std::int64_t& shift) noexcept {
    bool any_digit = false;
    bool point = false;
    int kept = 0;
    for (;;) {
        const detail::FoldedChar c = reader.peek();
        if (c.length != 0 && is_ascii_digit(c.ascii)) {
            any_digit = true;
            const auto digit = static_cast<unsigned>(c.ascii - '0');
            if (d.digits == 0 && digit == 0) {
                shift -= point ? 1 : 0;  // no digit kept, but a place taken after the point
            } else if (kept < max_decimal_digits) {
                d.digits = d.digits * 10 + digit;
                ++kept;
                shift -= point ? 1 : 0;
            } else {
                d.overflow = d.overflow || digit != 0;
                shift += point ? 0 : 1;
            }
        } else if (!point && c.ascii == '.') {
            point = true;
        } else {
            return any_digit;
        }
        reader.advance(c);
    }
}

// "e", a sign and digits; the written exponent, saturated at decimal_exponent_limit.
bool read_exponent(Reader& reader, Decimal& d, std::int64_t& written) noexcept {
    if (!reader.take("e")) {
        return false;
    }
    const std::size_t begin = reader.pos();
    const bool negative = reader.peek().ascii == '-';
    if (!reader.take("+-")) {
        return false;
    }
    bool any_digit = false;
    for (detail::FoldedChar c = reader.peek(); c.length != 0 && is_ascii_digit(c.ascii);
         c = reader.peek()) {
        any_digit = true;
        if (written < decimal_exponent_limit) {
            written = written * 10 + (c.ascii - '0');
        }
        reader.advance(c);
    }
    if (written >= decimal_exponent_limit) {
        written = decimal_exponent_limit;
        d.overflow = true;
    }
    written = negative ? -written : written;
    d.exponent_text = reader.from(begin);
    return any_digit;
}

}  // namespace

std::optional<Decimal> read_decimal(std::string_view text, DecimalForms forms) noexcept {
    if (forms.blanks_around) {
        text = quote::without_blanks_around(text);
    }
    Reader reader(text, forms.full_width);
    Decimal d;
    d.negative = reader.peek().ascii == '-';
    reader.take(forms.plus_sign ? "+-" : "-");
    const std::size_t mantissa_begin = reader.pos();
    std::int64_t shift = 0;
    if (!read_mantissa(reader, d, shift)) {
        return std::nullopt;
    }
    d.mantissa = reader.from(mantissa_begin);
    std::int64_t written = 0;
    if (forms.exponent && !reader.at_end() && !read_exponent(reader, d, written)) {
        return std::nullopt;
    }
    if (!reader.at_end()) {
        return std::nullopt;
    }
    // |shift| is bounded by the text's length, far inside 64 bits even next to the limit.
    d.exponent = written + shift;
    if (d.exponent > decimal_exponent_limit || d.exponent < -decimal_exponent_limit) {
        d.exponent = d.exponent > 0 ? decimal_exponent_limit : -decimal_exponent_limit;
        d.overflow = true;
    }
    return d;
}

}  // namespace pixtallo::engine
