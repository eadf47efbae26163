#include <windows.h>

#include <climits>

#include "text/gb18030.hpp"
#include "text/wide.hpp"

namespace pixtallo::text {
namespace {

constexpr UINT gb18030_code_page = 54936;
constexpr UINT gbk_code_page = 936;

}  // namespace

bool system_has_gb18030() noexcept {
    return ::IsValidCodePage(gb18030_code_page) != 0;
}

Gb18030Decoder::~Gb18030Decoder() = default;

bool Gb18030Decoder::append_utf8(std::string& out, std::string_view bytes) {
    if (bytes.empty()) {
        return true;
    }
    if (bytes.size() > INT_MAX) {
        return false;
    }
    static const UINT code_page = system_has_gb18030() ? gb18030_code_page : gbk_code_page;
    const int size = static_cast<int>(bytes.size());
    // With MB_ERR_INVALID_CHARS an invalid or cut-short sequence fails the call, not U+FFFD.
    const int length = ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(),
                                             size, nullptr, 0);
    if (length <= 0) {
        return false;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(),
                              length) != length) {
        return false;
    }
    out += from_wide(wide);
    return true;
}

}  // namespace pixtallo::text
