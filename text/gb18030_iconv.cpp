#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

#include "text/gb18030.hpp"

namespace pixtallo::text {
namespace {

const auto no_converter = reinterpret_cast<iconv_t>(-1);

}  // namespace

bool system_has_gb18030() noexcept {
    return true;
}

Gb18030Decoder::~Gb18030Decoder() {
    if (converter_ != nullptr) {
        ::iconv_close(static_cast<iconv_t>(converter_));
    }
}

bool Gb18030Decoder::append_utf8(std::string& out, std::string_view bytes) {
    if (converter_ == nullptr) {
        const iconv_t converter = ::iconv_open("UTF-8", "GB18030");
        if (converter == no_converter) {
            throw std::runtime_error(std::string("no GB18030 converter: ") + std::strerror(errno));
        }
        converter_ = converter;
    }
    const auto converter = static_cast<iconv_t>(converter_);
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh start after a failure
    // A GB18030 character of n bytes is at most n + 1 bytes of UTF-8 (two give at most three).
    const std::size_t old_size = out.size();
    out.resize(old_size + bytes.size() * 2);
    char* in = const_cast<char*>(bytes.data());  // iconv never writes through it
    std::size_t in_left = bytes.size();
    char* to = out.data() + old_size;
    std::size_t to_left = bytes.size() * 2;
    // EILSEQ (no such character) and EINVAL (cut short at the end) both mean "not GB18030".
    if (::iconv(converter, &in, &in_left, &to, &to_left) == static_cast<std::size_t>(-1)) {
        out.resize(old_size);
        return false;
    }
    out.resize(out.size() - to_left);
    return true;
}

}  // namespace pixtallo::text
