/*
 * Collects everything the stream writes in the OutputBuffer's text and writes it out only at sync,
 * which turns a failed write into -1 so the ostream goes bad.
 */
#include "app/quote/io/fd_stream.hpp"

#include <cstddef>

namespace pixtallo::app::quote::io {

FdStreambuf::int_type FdStreambuf::overflow(int_type c) {
    // An eof passed in appends nothing; not_eof reports success either way.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        out_.text() += traits_type::to_char_type(c);
    }
    return traits_type::not_eof(c);
}

std::streamsize FdStreambuf::xsputn(const char* data, std::streamsize size) {
    out_.text().append(data, static_cast<std::size_t>(size));
    return size;
}

int FdStreambuf::sync() {
    try {
        out_.flush();
        return 0;
    } catch (const OutputError&) {
        return -1;
    }
}

}  // namespace pixtallo::app::quote::io
