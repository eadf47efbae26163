#pragma once
// Where the freedesktop user directories are, as xdg-user-dirs writes them down.

#include <string>
#include <string_view>

namespace pixtallo::launch::xdg {

// The documents folder named by `user_dirs` (the text of user-dirs.dirs): its
// XDG_DOCUMENTS_DIR="$HOME/..." or "/..." line, $HOME replaced by `home`. `home`/Documents when
// the file names none, or names the home folder itself (the folder is then turned off). Empty
// when `home` is empty.
std::string documents_folder_from(std::string_view home, std::string_view user_dirs);

}  // namespace pixtallo::launch::xdg
