#include "launch/file_url.hpp"

namespace pixtallo::launch {

namespace {

bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool is_unreserved(char c) {
    return is_ascii_letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

}  // namespace

std::string file_url_of_path(std::string_view path) {
    const bool drive = path.size() >= 2 && is_ascii_letter(path[0]) && path[1] == ':';
    const bool share = path.starts_with("\\\\");
    std::string url = "file://";
    if (drive) {
        // file:///C:/...: the host is empty and the drive's colon stays as it is.
        url += '/';
        url += path.substr(0, 2);
        path.remove_prefix(2);
    } else if (share) {
        // file://server/share/...: the server is the address's host.
        path.remove_prefix(2);
    }
    constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : path) {
        if (c == '/' || ((drive || share) && c == '\\')) {
            url += '/';
        } else if (is_unreserved(c)) {
            url += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            url += '%';
            url += hex[byte >> 4];
            url += hex[byte & 0x0F];
        }
    }
    return url;
}

}  // namespace pixtallo::launch
