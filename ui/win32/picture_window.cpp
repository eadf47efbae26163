/*
 * Decodes a JPEG through OLE into a bitmap before its window exists, then creates the window with
 * the decoded Picture as its creation parameter. Through the class's object procedure, the
 * window's messages reach Picture::handle, which paints the bitmap and deletes the Picture at
 * WM_NCDESTROY. A picture that fails to decode still gets a window, which draws nothing.
 */
#include "ui/win32/picture_window.hpp"

#include <cstring>
#include <memory>
#include <ocidl.h>
#include <olectl.h>

#include "ui/win32/window_class.hpp"

namespace pixtallo::ui::win32 {
namespace {

constexpr wchar_t picture_class[] = L"PixtalloPicture";

struct Picture {
    Picture() = default;
    ~Picture() {
        if (picture != nullptr) {
            picture->Release();
        }
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    IPicture* picture = nullptr;
    HBITMAP bitmap = nullptr;  // owned by `picture`
    // The pixel size read from the bitmap; it stays 0×0 when it cannot be read, and then painting
    // copies nothing.
    SIZE size{0, 0};

    LRESULT handle(HWND window, UINT message, WPARAM w, LPARAM l);
};

// Empty (nothing drawn) when the picture cannot be decoded.
std::unique_ptr<Picture> decode_jpeg(std::span<const std::uint8_t> jpeg) {
    auto decoded = std::make_unique<Picture>();
    // OleLoadPicture reads from a stream, so the bytes are copied into movable global memory that
    // a stream can wrap.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, jpeg.size());
    if (memory == nullptr) {
        return decoded;
    }
    void* bytes = GlobalLock(memory);
    if (bytes == nullptr) {
        GlobalFree(memory);
        return decoded;
    }
    std::memcpy(bytes, jpeg.data(), jpeg.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    // With TRUE, the stream frees the memory when it is released; until the stream exists, the
    // memory is freed by hand.
    if (CreateStreamOnHGlobal(memory, TRUE, &stream) != S_OK) {
        GlobalFree(memory);
        return decoded;
    }
    // On failure picture stays null, so an empty Picture is returned and the window still comes
    // up, drawing nothing.
    if (OleLoadPicture(stream, static_cast<LONG>(jpeg.size()), FALSE, IID_IPicture,
                       reinterpret_cast<void**>(&decoded->picture)) == S_OK) {
        OLE_HANDLE handle = 0;
        decoded->picture->get_Handle(&handle);
        // The OLE handle of a bitmap picture is its HBITMAP, which the picture goes on owning.
        decoded->bitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
        BITMAP info{};
        if (GetObjectW(decoded->bitmap, sizeof info, &info) != 0) {
            decoded->size = {info.bmWidth, info.bmHeight};
        }
    }
    stream->Release();  // frees the memory too
    return decoded;
}

LRESULT Picture::handle(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(window, &paint);
            if (bitmap != nullptr) {
                HDC source = CreateCompatibleDC(dc);
                const HGDIOBJ old = SelectObject(source, bitmap);
                // Only the bitmap's own area is copied; the rest of the client area is left as it
                // was erased.
                BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
                SelectObject(source, old);
                DeleteDC(source);
            }
            EndPaint(window, &paint);
            return 0;
        }
        case WM_NCDESTROY:
            // The object is freed before DefWindowProcW, which needs only the arguments and not
            // this.
            delete this;
            return DefWindowProcW(window, message, w, l);
        default:
            return DefWindowProcW(window, message, w, l);
    }
}

}  // namespace

void register_picture_class(HINSTANCE instance) {
    register_window_class(instance, picture_class, object_procedure<Picture>);
}

// The window owns its picture from WM_NCCREATE on and frees it at WM_NCDESTROY. A window that
// could not be created never took it: the class refuses neither WM_NCCREATE nor WM_CREATE, so a
// failure comes before them (no class, a wrong parent, no handles left).
HWND create_picture_window(HWND parent, int id, std::span<const std::uint8_t> jpeg) {
    std::unique_ptr<Picture> picture = decode_jpeg(jpeg);
    HWND window = CreateWindowExW(
        0, picture_class, L"", WS_CHILD, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), picture.get());
    if (window != nullptr) {
        // Ownership passes to the window only when the window exists; otherwise unique_ptr frees
        // the picture on return.
        static_cast<void>(picture.release());
    }
    return window;
}

}  // namespace pixtallo::ui::win32
