#pragma once
// The system's own file chooser for opening a file (GetOpenFileNameW, the Explorer style): the
// kind of file asked for listed first, every file as the other choice.

#include <windows.h>

#include <optional>
#include <string>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::win32 {

// Runs the chooser over `owner` in `choice.folder`: the path of an existing file chosen, in
// UTF-8; none when it was cancelled or could not open.
std::optional<std::string> run_open_file_dialog(HWND owner, const FileChoice& choice);

}  // namespace pixtallo::ui::win32
