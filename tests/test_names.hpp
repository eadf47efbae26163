// Names for the cases of parameterised tests, made from the cases themselves, so that a test's
// name says which case it runs and stays the same from build to build (GoogleTest's default is
// the case's index, or with CMake's pretty values a dump of the case's bytes).

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace pixtallo::test {

namespace detail {

// The window's Chinese field and control words, longest first where one begins another.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 26> english_words = {{
    {"简单超文本框", "Hypertext"},
    {"分组框", "GroupBox"},
    {"图片框", "Picture"},
    {"按钮", "Button"},
    {"标签", "Label"},
    {"时钟", "Timer"},
    {"整屏面积", "ScreenArea"},
    {"整屏长", "ScreenWidth"},
    {"整屏高", "ScreenHeight"},
    {"电源单价", "PsuPrice"},
    {"电源块数", "PowerSupplies"},
    {"边框单价", "FramePrice"},
    {"边框长", "FrameWidth"},
    {"边框高", "FrameHeight"},
    {"边框", "Frame"},
    {"其它费用", "Other"},
    {"板单价", "ModulePrice"},
    {"板长", "ModulesAcross"},
    {"板高", "ModulesDown"},
    {"控制卡", "Card"},
    {"单元板", "Modules"},
    {"报价", "Price"},
    {"成本", "Cost"},
    {"总价", "Total"},
    {"长", "Width"},
    {"高", "Height"},
}};

constexpr bool is_ascii_alnum(char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace detail

// Longer names are cut: a name is for reading in a list, not for holding the whole case.
inline constexpr std::size_t max_test_name_length = 64;

// A GoogleTest parameter name for a case's label: ASCII letters and digits as they are, the
// window's Chinese field and control words in English, a sign before a number or a word as
// "minus" or "plus", and every other run of characters as one '_', with none at either end;
// "empty" when nothing is left. "P10-4090" gives "P10_4090", "按钮12" "Button_12", and "-5.2"
// "minus_5_2".
// Two labels may give one name; GoogleTest then refuses to list the suite, so a clash shows at
// once and the cases need labels of their own.
inline std::string test_name(std::string_view label) {
    std::string name;
    bool gap = false;  // something not kept since the last letter, digit or word
    auto add_word = [&](std::string_view word) {
        if (!name.empty()) {
            name += '_';
        }
        name += word;
        gap = true;  // set a word off from what follows
    };
    for (std::size_t at = 0; at < label.size();) {
        const char c = label[at];
        if (detail::is_ascii_alnum(c)) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += c;
            gap = false;
            ++at;
            continue;
        }
        const bool is_sign = (c == '-' || c == '+') &&
                             (at == 0 || !detail::is_ascii_alnum(label[at - 1])) &&
                             at + 1 < label.size() &&
                             (label[at + 1] == '.' || detail::is_ascii_alnum(label[at + 1]));
        if (is_sign) {
            add_word(c == '-' ? "minus" : "plus");
            ++at;
            continue;
        }
        std::size_t matched = 0;
        for (const auto& [chinese, english] : detail::english_words) {
            if (label.substr(at).starts_with(chinese)) {
                add_word(english);
                matched = chinese.size();
                break;
            }
        }
        at += matched > 0 ? matched : 1;
        gap = true;
    }
    if (name.size() > max_test_name_length) {
        name.resize(max_test_name_length);
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name.empty() ? "empty" : name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: each case is named test_name(label(case)),
// where label is whatever std::invoke takes with the case: a member such as &Case::name, or a
// function that makes the label from the case's fields.
template <class Label>
auto names_from(Label label) {
    return [label](const auto& info) { return test_name(std::invoke(label, info.param)); };
}

}  // namespace pixtallo::test
