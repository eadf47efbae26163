#pragma once
// An std::ostream on a file descriptor, for standard error: its messages take the same checked
// writes as standard output, and so the same Windows console edge. Written out at each flush.

#include <ostream>
#include <streambuf>

#include "app/quote/io/output_buffer.hpp"

namespace pixtallo::app::quote::io {

class FdStreambuf final : public std::streambuf {
  public:
    explicit FdStreambuf(int fd) : out_(fd, 4096) {}
    ~FdStreambuf() override { sync(); }
    FdStreambuf(const FdStreambuf&) = delete;
    FdStreambuf& operator=(const FdStreambuf&) = delete;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    // -1 when the write failed; the stream then goes bad.
    int sync() override;

  private:
    OutputBuffer out_;
};

class FdOstream final : public std::ostream {
  public:
    explicit FdOstream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

  private:
    FdStreambuf buffer_;
};

}  // namespace pixtallo::app::quote::io
