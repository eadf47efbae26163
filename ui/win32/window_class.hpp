#pragma once
// Our window classes, and the one way each of their windows finds its object: the object is
// CreateWindowEx's creation parameter, kept in GWLP_USERDATA from WM_NCCREATE until
// WM_NCDESTROY, and each message goes to its `handle(window, message, w, l)`.

#include <windows.h>

namespace pixtallo::ui::win32 {

// Registers a window class with the arrow pointer and the 3-D face colour as background.
void register_window_class(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);

// The object of a window of ours; nullptr before WM_NCCREATE and after WM_NCDESTROY.
template <class Object>
Object* object_of(HWND window) {
    return reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window procedure of a class whose objects handle their own messages. On WM_NCDESTROY the
// window lets go of its object before the object sees the message, so the object may delete
// itself then.
template <class Object>
LRESULT CALLBACK object_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams));
    }
    Object* object = object_of<Object>(window);
    if (object == nullptr) {
        return DefWindowProcW(window, message, w, l);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return object->handle(window, message, w, l);
}

}  // namespace pixtallo::ui::win32
