#include <windows.h>

#include <climits>

#include "text/gb18030.hpp"
#include "text/utf8.hpp"
#include "text/wide.hpp"

namespace pixtallo::text {
namespace {

constexpr UINT gb18030_code_page = 54936;
constexpr UINT gbk_code_page = 936;

// GBK's code page stands in where the system has no GB18030 (Wine).
UINT code_page() {
    static const UINT page = system_has_gb18030() ? gb18030_code_page : gbk_code_page;
    return page;
}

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
    const int size = static_cast<int>(bytes.size());
    // With MB_ERR_INVALID_CHARS an invalid or cut-short sequence fails the call, not U+FFFD.
    const int length =
        ::MultiByteToWideChar(code_page(), MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        return false;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (::MultiByteToWideChar(code_page(), MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(),
                              length) != length) {
        return false;
    }
    out += from_wide(wide);
    return true;
}

bool append_gb18030(std::string& out, std::string_view utf8) {
    if (utf8.empty()) {
        return true;
    }
    if (utf8.size() > INT_MAX || !is_valid_utf8(utf8)) {
        return false;
    }
    const std::wstring wide = to_wide(utf8);
    const int size = static_cast<int>(wide.size());
    // GB18030 writes every character; GBK's code page says when it had to put in its default.
    BOOL defaulted = FALSE;
    BOOL* const tell = code_page() == gbk_code_page ? &defaulted : nullptr;
    const int length =
        ::WideCharToMultiByte(code_page(), 0, wide.data(), size, nullptr, 0, nullptr, tell);
    if (length <= 0 || defaulted) {
        return false;
    }
    const std::size_t old_size = out.size();
    out.resize(old_size + static_cast<std::size_t>(length));
    if (::WideCharToMultiByte(code_page(), 0, wide.data(), size, out.data() + old_size, length,
                              nullptr, nullptr) != length) {
        out.resize(old_size);
        return false;
    }
    return true;
}

}  // namespace pixtallo::text
