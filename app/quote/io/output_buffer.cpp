/*
 * Writes text to a descriptor in full, and OutputBuffer gathers text to hand to that write in
 * large pieces.
 */
#include "app/quote/io/output_buffer.hpp"

#include <cerrno>
#include <cstring>

#include "app/quote/io/file_io.hpp"

namespace pixtallo::app::quote::io {

void write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long long n = write_some(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw OutputError(std::strerror(errno));
        }
        // A short write resumes from where it stopped.
        done += static_cast<std::size_t>(n);
    }
}

// flush_if_full writes once the text reaches half the capacity: 524288 bytes with the 1 MiB
// default.
OutputBuffer::OutputBuffer(int fd, std::size_t capacity) : fd_(fd), flush_at_(capacity / 2) {
    text_.reserve(capacity);
}

void OutputBuffer::flush() {
    write_all(fd_, text_);
    // Cleared only after write_all returns, so a throw leaves the text in place.
    text_.clear();
}

}  // namespace pixtallo::app::quote::io
