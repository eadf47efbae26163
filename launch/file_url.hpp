#pragma once

#include <string>
#include <string_view>

namespace pixtallo::launch {

// The file: address of an absolute local path, every byte outside the unreserved characters and
// the separators percent-encoded (UTF-8 stays UTF-8, encoded byte by byte, as browsers read it).
// A Windows path (a drive letter, or a \\server\share) has its backslashes read as separators;
// elsewhere a backslash is part of a name.
std::string file_url_of_path(std::string_view path);

}  // namespace pixtallo::launch
