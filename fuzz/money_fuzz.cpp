// text_to_fen and product_to_fen against exact arithmetic on texts of up to 40 characters: the
// same fen or both none. The same amount with twenty leading zeros, which the reader drops, gives
// the same result too, and so does it with twenty trailing zeros, which take a product the exact
// way in place of the 128-bit one.
//
// Input: one byte for the factor ('1' is 1, '2' is 2, '0' is 0, '/' is -1, ...), then the first
// amount, '*' and the second: "18002898217932433344*425198918759772974".

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/quote/money.hpp"
#include "fuzz/fuzz_check.hpp"

namespace {

using pixtallo::engine::quote::Fen;
using pixtallo::engine::quote::fen_limit;

constexpr std::size_t max_text_length = 40;

__extension__ typedef __int128 Exponent;  // exact: a 40-character text has at most 37 digits

// A number text as digits x 10^exponent; the digits a plain decimal string, maybe "0".
struct Exact {
    bool negative = false;
    std::string digits;
    Exponent exponent = 0;
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// [-] digits [. digits] [e (+|-) digits], at least one digit before the exponent.
std::optional<Exact> read_exact(std::string_view text) {
    Exact x;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        x.negative = true;
        ++i;
    }
    const std::size_t point = text.find('.', i);
    const std::size_t e = text.find('e', i);
    const std::size_t mantissa_end = std::min(e, text.size());
    for (std::size_t k = i; k < mantissa_end; ++k) {
        if (is_digit(text[k])) {
            x.digits += text[k];
            x.exponent -= point < k ? 1 : 0;
        } else if (k != point) {
            return std::nullopt;
        }
    }
    if (x.digits.empty()) {
        return std::nullopt;
    }
    if (e != std::string_view::npos) {
        const std::string_view rest = text.substr(e + 1);
        if (rest.size() < 2 || (rest[0] != '+' && rest[0] != '-') ||
            !std::all_of(rest.begin() + 1, rest.end(), is_digit)) {
            return std::nullopt;
        }
        Exponent written = 0;
        for (const char c : rest.substr(1)) {
            written = written * 10 + (c - '0');
        }
        x.exponent += rest[0] == '-' ? -written : written;
    }
    return x;
}

// Schoolbook product of two digit strings.
std::string times(const std::string& a, const std::string& b) {
    std::string product(a.size() + b.size(), '0');
    for (std::size_t i = a.size(); i-- > 0;) {
        int carry = 0;
        for (std::size_t j = b.size(); j-- > 0;) {
            const int sum = (product[i + j + 1] - '0') + (a[i] - '0') * (b[j] - '0') + carry;
            product[i + j + 1] = static_cast<char>('0' + sum % 10);
            carry = sum / 10;
        }
        product[i] = static_cast<char>(product[i] + carry);
    }
    const std::size_t first = product.find_first_not_of('0');
    return first == std::string::npos ? "0" : product.substr(first);
}

// factor x a x b in fen, half away from zero; none from fen_limit on.
std::optional<Fen> exact_product_fen(int factor, const Exact& a, const Exact& b) {
    const std::string magnitude =
        times(times(std::to_string(factor < 0 ? -factor : factor), a.digits), b.digits);
    if (magnitude == "0") {
        return Fen{0};
    }
    // The value in fen is magnitude x 10^shift.
    const Exponent shift = a.exponent + b.exponent + 2;
    const auto length = static_cast<Exponent>(magnitude.size());
    if (length + shift > 15) {  // 10^15 fen or more
        return std::nullopt;
    }
    Fen fen = 0;
    for (Exponent k = 0; k < length + shift; ++k) {
        fen = fen * 10 + (k < length ? magnitude[static_cast<std::size_t>(k)] - '0' : 0);
    }
    // Half away from zero: the first digit dropped is 5 or more (a dropped leading zero is not).
    const Exponent first_dropped = length + shift;
    if (first_dropped >= 0 && first_dropped < length &&
        magnitude[static_cast<std::size_t>(first_dropped)] >= '5') {
        ++fen;
    }
    if (fen >= fen_limit) {
        return std::nullopt;
    }
    return (a.negative != b.negative) != (factor < 0) ? -fen : fen;
}

std::string with_leading_zeros(std::string_view text) {
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    return std::string(text.substr(0, sign)) + std::string(20, '0') +
           std::string(text.substr(sign));
}

// The amount with twenty zeros after its last mantissa digit.
std::string with_trailing_zeros(std::string_view text) {
    const std::size_t e = std::min(text.find('e'), text.size());
    const bool point = text.substr(0, e).find('.') != std::string_view::npos;
    return std::string(text.substr(0, e)) + (point ? "" : ".") + std::string(20, '0') +
           std::string(text.substr(e));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int factor = data[0] - '0';
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t star = rest.find('*');
    const std::string_view a = rest.substr(0, star);
    const std::string_view b = star == std::string_view::npos ? "1" : rest.substr(star + 1);
    if (a.size() > max_text_length || b.size() > max_text_length) {
        return 0;
    }
    const std::optional<Exact> exact_a = read_exact(a);
    const std::optional<Exact> exact_b = read_exact(b);
    const Exact one{false, "1", 0};

    const std::optional<Fen> amount = pixtallo::engine::quote::text_to_fen(a);
    PIXTALLO_FUZZ_CHECK(amount == (exact_a ? exact_product_fen(1, *exact_a, one) : std::nullopt));
    const std::optional<Fen> product = pixtallo::engine::quote::product_to_fen(factor, a, b);
    PIXTALLO_FUZZ_CHECK(
        product ==
        (exact_a && exact_b ? exact_product_fen(factor, *exact_a, *exact_b) : std::nullopt));
    if (exact_a) {
        for (const std::string& long_a : {with_leading_zeros(a), with_trailing_zeros(a)}) {
            PIXTALLO_FUZZ_CHECK(pixtallo::engine::quote::text_to_fen(long_a) == amount);
            PIXTALLO_FUZZ_CHECK(pixtallo::engine::quote::product_to_fen(factor, long_a, b) ==
                                product);
        }
    }
    return 0;
}
