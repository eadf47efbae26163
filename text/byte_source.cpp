/*
 * Copies remembered bytes out front first, dropping each copied piece from the view.
 */
#include "text/byte_source.hpp"

#include <algorithm>

namespace pixtallo::text {

std::size_t MemorySource::read(char* data, std::size_t size) {
    const std::size_t n = std::min(size, rest_.size());
    std::copy_n(rest_.data(), n, data);
    rest_.remove_prefix(n);
    return n;
}

}  // namespace pixtallo::text
