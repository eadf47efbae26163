#pragma once
// Where the batch reads its bytes from: a file or standard input.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/byte_source.hpp"

namespace pixtallo::app::quote::io {

// Defined below, with the CSV reader that takes them.
using text::ByteSource;
using text::InputError;

// Reads a file descriptor; closes it at the end only when it opened it or was handed it.
class FdSource final : public ByteSource {
  public:
    explicit FdSource(int fd) noexcept : fd_(fd), owned_(false) {}
    // Throws InputError when the file cannot be opened.
    explicit FdSource(const std::string& path);
    // Reads `fd`, an open file, and closes it at the end.
    static FdSource adopting(int fd) noexcept { return FdSource(fd, true); }
    ~FdSource() override;
    FdSource(const FdSource&) = delete;
    FdSource& operator=(const FdSource&) = delete;

    std::size_t read(char* data, std::size_t size) override;

  private:
    FdSource(int fd, bool owned) noexcept : fd_(fd), owned_(owned) {}

    int fd_;
    bool owned_;
};

// The whole of the file at `path`; none when there is no such file. Throws InputError when it is
// there but cannot be read, or holds more than `max_size` bytes.
std::optional<std::string> read_file_if_present(const std::string& path, std::size_t max_size);

}  // namespace pixtallo::app::quote::io
