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

// "C:\..." or "C:/...": the drive is kept as it stands, not encoded.
bool starts_with_drive(std::string_view path) {
    return path.size() >= 2 && is_ascii_letter(path[0]) && path[1] == ':';
}

// "\\server\share\...": the server becomes the address's host.
bool is_unc(std::string_view path) {
    return path.starts_with("\\\\");
}

}  // namespace

std::string file_url_of_path(std::string_view path) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string url = "file://";
    // A backslash separates only in a Windows path; in a POSIX name it is a character.
    const bool windows = starts_with_drive(path) || is_unc(path);
    if (is_unc(path)) {
        path.remove_prefix(2);
    } else if (starts_with_drive(path)) {
        url += '/';
        url += path.substr(0, 2);
        path.remove_prefix(2);
    }
    for (const char c : path) {
        if (c == '/' || (windows && c == '\\')) {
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
