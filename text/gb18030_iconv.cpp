#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

#include "text/gb18030.hpp"

namespace pixtallo::text {
namespace {

const auto no_converter = reinterpret_cast<iconv_t>(-1);

iconv_t open_converter(const char* to, const char* from) {
    const iconv_t converter = ::iconv_open(to, from);
    if (converter == no_converter) {
        throw std::runtime_error(std::string("no GB18030 converter: ") + std::strerror(errno));
    }
    return converter;
}

// Appends all of `bytes` converted; false, with `out` as it was, when the converter refuses them.
// Between UTF-8 and GB18030 either way, n bytes give at most 2n (two UTF-8 bytes can be a
// four-byte GB18030 character, two GB18030 bytes at most three of UTF-8).
bool convert(iconv_t converter, std::string& out, std::string_view bytes) {
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh start after a failure
    const std::size_t old_size = out.size();
    out.resize(old_size + bytes.size() * 2);
    char* in = const_cast<char*>(bytes.data());  // iconv never writes through it
    std::size_t in_left = bytes.size();
    char* to = out.data() + old_size;
    std::size_t to_left = bytes.size() * 2;
    // EILSEQ (no such character) and EINVAL (cut short at the end) both mean a refusal.
    if (::iconv(converter, &in, &in_left, &to, &to_left) == static_cast<std::size_t>(-1)) {
        out.resize(old_size);
        return false;
    }
    out.resize(out.size() - to_left);
    return true;
}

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
        converter_ = open_converter("UTF-8", "GB18030");
    }
    return convert(static_cast<iconv_t>(converter_), out, bytes);
}

bool append_gb18030(std::string& out, std::string_view utf8) {
    const iconv_t converter = open_converter("GB18030", "UTF-8");
    const bool converted = convert(converter, out, utf8);
    ::iconv_close(converter);
    return converted;
}

}  // namespace pixtallo::text
