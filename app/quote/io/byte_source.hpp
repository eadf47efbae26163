#pragma once
// Where the batch reads its bytes from: a file, standard input, or memory (tests, fuzzing).

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pixtallo::app::quote::io {

// The system's reason a read failed, e.g. "Is a directory".
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Reads up to `size` bytes into `data`; 0 only at the end of input. Throws InputError.
    virtual std::size_t read(char* data, std::size_t size) = 0;

  protected:
    ByteSource() = default;
    ByteSource(const ByteSource&) = default;
    ByteSource& operator=(const ByteSource&) = default;
};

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

class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::string_view bytes) noexcept : rest_(bytes) {}
    std::size_t read(char* data, std::size_t size) override;

  private:
    std::string_view rest_;
};

}  // namespace pixtallo::app::quote::io
