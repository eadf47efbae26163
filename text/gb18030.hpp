#pragma once
// GB18030, which includes GBK (code page 936), to UTF-8 and back through the system's own
// converter: glibc's iconv, or Windows' MultiByteToWideChar with code page 54936. No table of our
// own. Wine has no code page 54936; there GBK's code page 936 stands in, which reads every GBK file
// but refuses GB18030's four-byte characters.

#include <string>
#include <string_view>

namespace pixtallo::text {

// False only where the system converts GBK alone (Wine).
bool system_has_gb18030() noexcept;

class Gb18030Decoder {
  public:
    Gb18030Decoder() = default;
    ~Gb18030Decoder();
    Gb18030Decoder(const Gb18030Decoder&) = delete;
    Gb18030Decoder& operator=(const Gb18030Decoder&) = delete;

    // Appends the UTF-8 form of `bytes` and returns true; returns false and leaves `out` as it
    // was when `bytes` is not GB18030 (a byte no character starts with, a sequence cut short).
    // Throws std::runtime_error when the system has no GB18030 converter.
    bool append_utf8(std::string& out, std::string_view bytes);

  private:
    void* converter_ = nullptr;  // iconv's descriptor, opened at the first use; unused on Windows
};

// Appends the GB18030 form of `utf8` and returns true; returns false and leaves `out` as it was
// when `utf8` is not UTF-8 or holds a character the system cannot write (Wine's GBK: one past
// GBK). Throws std::runtime_error when the system has no GB18030 converter.
bool append_gb18030(std::string& out, std::string_view utf8);

}  // namespace pixtallo::text
