#pragma once
// The file: address of a local path, the same on both systems.

#include <string>
#include <string_view>

namespace pixtallo::launch {

// `path` (UTF-8, absolute) as a file: URL. A Windows path (C:\... or \\server\share\...) has its
// backslashes made slashes, a drive gains a leading slash (file:///C:/...) and a server becomes
// the host; in a POSIX path a backslash is a character of a name. Every byte but RFC 3986's
// unreserved characters, '/' and a drive's ':' is percent-encoded, so '#', '?', '%', blanks and
// Chinese reach the browser as the file's name.
std::string file_url_of_path(std::string_view path);

}  // namespace pixtallo::launch
