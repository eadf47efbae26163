#pragma once
// The only ways in which a field's text becomes a number and a number becomes a field's text.
// All are pure: no state, no failure, no report. Texts are UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pixtallo::engine {

// Reads the longest leading number of `text` and ignores the rest; a text with no leading number
// gives +0. Full-width digits and signs of Chinese input methods count as their ASCII forms, and
// leading white space (ASCII and the ideographic space) is skipped. The grammar is
// [+-] digits-with-at-most-one-point [(e|E|d|D) [+-] digits]. The result is the nearest double
// (halves to even); beyond the double range it is an infinity of the number's sign, below it a
// zero of that sign. Never a NaN. Invalid UTF-8 is an ordinary non-number character.
double text_to_number(std::string_view text) noexcept;

// How many bytes of `text` text_to_number reads: the leading white space, the sign and the longest
// leading number, found by the same scanner; 0 when the text has no leading number (white space
// or a sign alone is not read). Always at a character boundary, and
// text_to_number(text.substr(0, n)) is text_to_number(text), bit for bit.
std::size_t number_prefix_length(std::string_view text) noexcept;

// Whether text_to_number reads `text` whole: nothing but white space (ASCII or the ideographic
// space) follows the prefix it reads. Trailing blanks count as whole, since they change nothing;
// so does an empty or all-blank text, which gives no number (0) rather than a misread one.
bool is_read_whole(std::string_view text) noexcept;

// Drops the fraction, except that a value less than about 1e-12 short of the next whole number
// away from zero counts as that number. Infinities, NaN and magnitudes of 2^63 or more give 0;
// anything else wraps into 32 bits (the low 32 bits of the whole number).
std::int32_t truncate_to_integer(double x) noexcept;

// Integer form: plain decimal, "-" for negatives, at most 11 characters.
std::string number_to_text(std::int32_t value);

// Longest text the real form can give.
inline constexpr std::size_t max_real_text_length = 20;

// A real form's text held in place, with no allocation.
struct NumberText {
    std::array<char, max_real_text_length> chars{};
    std::size_t size = 0;
    // text_to_number reads the text as the very double it was made from, bit for bit. False
    // where it does not or may not: -0, infinities and NaNs, a number that needs more than 13
    // digits to be told from its neighbours, and any below about 10^-10 or from 10^13 on.
    bool reads_back = false;

    std::string_view view() const noexcept { return {chars.data(), size}; }
};

// Real form: at most 13 significant digits, at most 20 characters, plain ASCII. The exact value
// is rounded to 17 significant digits (half away from zero), that result to 13 by its 14th digit
// alone. Fixed notation for decimal exponents -4..12, otherwise d.ddde+XXX with at least three
// exponent digits. 0 for both zeros; 1.#INF, -1.#INF, -1.#IND (the default NaN), [-]1.#QNAN.
NumberText number_text(double value) noexcept;
// The same text as a string.
std::string number_to_text(double value);

}  // namespace pixtallo::engine
