#pragma once
// Where a reader of text takes its bytes from, a piece at a time: a file or standard input (the
// command line's own sources), or memory.

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace pixtallo::text {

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

// Bytes already in memory; they must outlive the source.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::string_view bytes) noexcept : rest_(bytes) {}
    std::size_t read(char* data, std::size_t size) override;

  private:
    std::string_view rest_;
};

}  // namespace pixtallo::text
