#pragma once
// The picture box as a window class of its own: a JPEG decoded by Windows itself (OleLoadPicture)
// and drawn at its own size from the top-left corner; the rest shows the 3-D face colour.

#include <windows.h>

#include <cstdint>
#include <span>

namespace pixtallo::ui::win32 {

void register_picture_class(HINSTANCE instance);

// The picture is decoded here; the window keeps no reference to `jpeg`.
HWND create_picture_window(HWND parent, int id, std::span<const std::uint8_t> jpeg);

}  // namespace pixtallo::ui::win32
