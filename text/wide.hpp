#pragma once
// The Windows text edges: Windows' wchar_t calls take UTF-16. Included by Windows code only;
// elsewhere wchar_t is not UTF-16 and these would be wrong.

#include <string>
#include <string_view>

#include "text/utf16.hpp"

namespace pixtallo::text {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t holds UTF-16 only on Windows");

// Every character of `text` as Windows' wide text; an invalid byte becomes U+FFFD.
inline std::wstring to_wide(std::string_view text) {
    const std::u16string utf16 = utf8_to_utf16(text);
    return {utf16.begin(), utf16.end()};
}

// Every character of Windows' wide `text` in UTF-8; an unpaired surrogate becomes U+FFFD.
inline std::string from_wide(std::wstring_view text) {
    return utf16_to_utf8(std::u16string(text.begin(), text.end()));
}

}  // namespace pixtallo::text
