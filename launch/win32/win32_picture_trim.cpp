// Cutting a picture on Windows with the system's own codecs (WIC, through COM), so that the
// window carries no PNG codec of its own.

#include "launch/picture_trim.hpp"

#include <windows.h>

#include <initguid.h>  // defines the WIC GUIDs used here, so nothing is imported for them
#include <objbase.h>
#include <wincodec.h>

#include <vector>

#include "launch/picture_rows.hpp"

namespace pixtallo::launch {
namespace {

// Owns one reference to a COM object.
template <typename T>
class Owned {
  public:
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        if (object_ != nullptr) {
            object_->Release();
        }
    }
    T* operator->() const { return object_; }
    T* get() const { return object_; }
    T** put() { return &object_; }
    void** put_void() { return reinterpret_cast<void**>(&object_); }

  private:
    T* object_ = nullptr;
};

// COM for this thread while cutting; the window's thread has it already, the command line's not.
class ComForThisThread {
  public:
    ComForThisThread() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComForThisThread(const ComForThisThread&) = delete;
    ComForThisThread& operator=(const ComForThisThread&) = delete;
    ~ComForThisThread() {
        if (started_) {
            CoUninitialize();
        }
    }

  private:
    bool started_;
};

// The picture's first `rows` rows as a PNG; empty when WIC failed.
std::string encode_rows(IWICImagingFactory* factory, IWICBitmapSource* source, UINT width,
                        UINT rows) {
    Owned<IWICBitmapClipper> clipper;
    const WICRect kept{0, 0, static_cast<INT>(width), static_cast<INT>(rows)};
    Owned<IStream> stream;
    Owned<IWICBitmapEncoder> encoder;
    Owned<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(factory->CreateBitmapClipper(clipper.put())) ||
        FAILED(clipper->Initialize(source, &kept)) ||
        FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.put())) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) ||
        FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.put(), nullptr)) ||
        FAILED(frame->Initialize(nullptr)) || FAILED(frame->SetSize(width, rows)) ||
        FAILED(frame->SetPixelFormat(&format)) || format != GUID_WICPixelFormat24bppBGR ||
        FAILED(frame->WriteSource(clipper.get(), nullptr)) || FAILED(frame->Commit()) ||
        FAILED(encoder->Commit())) {
        return {};
    }
    STATSTG written{};
    HGLOBAL memory = nullptr;
    if (FAILED(stream->Stat(&written, STATFLAG_NONAME)) ||
        FAILED(GetHGlobalFromStream(stream.get(), &memory))) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(GlobalLock(memory));
    if (bytes == nullptr) {
        return {};
    }
    std::string png(bytes, static_cast<std::size_t>(written.cbSize.QuadPart));
    GlobalUnlock(memory);
    return png;
}

}  // namespace

std::string trim_picture(std::string_view png) {
    const ComForThisThread com;
    Owned<IWICImagingFactory> factory;
    Owned<IWICStream> input;
    Owned<IWICBitmapDecoder> decoder;
    Owned<IWICBitmapFrameDecode> frame;
    Owned<IWICFormatConverter> pixels;
    UINT width = 0;
    UINT height = 0;
    if (png.size() > MAXDWORD ||
        FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.put_void())) ||
        FAILED(factory->CreateStream(input.put())) ||
        FAILED(input->InitializeFromMemory(
            reinterpret_cast<BYTE*>(const_cast<char*>(png.data())), static_cast<DWORD>(png.size()))) ||
        FAILED(factory->CreateDecoderFromStream(input.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) ||
        FAILED(factory->CreateFormatConverter(pixels.put())) ||
        FAILED(pixels->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR,
                                  WICBitmapDitherTypeNone, nullptr, 0.0,
                                  WICBitmapPaletteTypeCustom)) ||
        FAILED(pixels->GetSize(&width, &height)) || width == 0 || height == 0) {
        return std::string(png);
    }
    // Rows of whole 32-bit words, as WIC's own bitmaps lay them out.
    const std::size_t row_bytes = std::size_t{width} * 3;
    const std::size_t stride = (row_bytes + 3) / 4 * 4;
    if (stride * height > (std::size_t{1} << 30)) {
        return std::string(png);
    }
    std::vector<unsigned char> rows(stride * height);
    if (FAILED(pixels->CopyPixels(nullptr, static_cast<UINT>(stride),
                                  static_cast<UINT>(rows.size()), rows.data()))) {
        return std::string(png);
    }
    const std::uint32_t kept = picture_rows_to_keep(rows.data(), stride, row_bytes, 3, height);
    if (kept == height) {
        return std::string(png);
    }
    std::string trimmed = encode_rows(factory.get(), pixels.get(), width, kept);
    return trimmed.empty() ? std::string(png) : trimmed;
}

}  // namespace pixtallo::launch
