#include "text/csv/row_decoder.hpp"

#include <algorithm>
#include <string_view>

#include "text/utf8.hpp"

namespace pixtallo::text::csv {
namespace {

bool is_ascii(std::string_view text) noexcept {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view cell(const std::string& text, const std::vector<std::size_t>& ends,
                      std::size_t i) noexcept {
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(text).substr(begin, ends[i] - begin);
}

}  // namespace

RowError RowDecoder::decode(std::string& text, std::vector<std::size_t>& ends) {
    // Most rows are ASCII: the same text in either encoding, and no choice made on them.
    if (is_ascii(text)) {
        return RowError::None;
    }
    switch (encoding_) {
        case InputEncoding::Utf8:
            return all_utf8(text, ends) ? RowError::None : RowError::InvalidUtf8;
        case InputEncoding::Gb18030:
            return convert_gb18030(text, ends) ? RowError::None : RowError::InvalidGb18030;
        case InputEncoding::Undecided:
            break;
    }
    if (all_utf8(text, ends)) {
        encoding_ = InputEncoding::Utf8;
        return RowError::None;
    }
    if (convert_gb18030(text, ends)) {
        encoding_ = InputEncoding::Gb18030;
        return RowError::None;
    }
    return RowError::UnknownEncoding;
}

// Cell by cell: a character split by a comma is no character.
bool RowDecoder::all_utf8(const std::string& text, const std::vector<std::size_t>& ends) const {
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (!text::is_valid_utf8(cell(text, ends, i))) {
            return false;
        }
    }
    return true;
}

// Cell by cell as well: a lead byte ending one cell and a trail byte starting the next (",@")
// would read as one character across the comma.
bool RowDecoder::convert_gb18030(std::string& text, std::vector<std::size_t>& ends) {
    converted_.clear();
    converted_ends_.clear();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const std::string_view bytes = cell(text, ends, i);
        if (is_ascii(bytes)) {
            converted_ += bytes;
        } else if (!gb18030_.append_utf8(converted_, bytes)) {
            return false;
        }
        converted_ends_.push_back(converted_.size());
    }
    text.swap(converted_);
    ends.swap(converted_ends_);
    return true;
}

}  // namespace pixtallo::text::csv
