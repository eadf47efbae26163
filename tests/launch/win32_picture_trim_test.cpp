// Cutting a picture with the system's codecs: pictures written and read back with WIC too.

#include <windows.h>

#include <initguid.h>
#include <objbase.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/picture_rows.hpp"
#include "launch/picture_trim.hpp"

namespace pixtallo::launch {
namespace {

// Rows of 24-bit pixels, three bytes each, no padding.
struct Image {
    UINT width = 0;
    UINT height = 0;
    std::vector<unsigned char> pixels;
};

// A sheet as a screenshot shows it: `content` rows of varied colours, then grey to the bottom.
Image sheet_on_grey(UINT width, UINT height, UINT content) {
    Image image{width, height, {}};
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < width; ++x) {
            const auto ink = static_cast<unsigned char>((x * 37 + y * 11) % 251);
            // All three bytes of a pixel are equal, so every pixel is grey. Below `content`, every
            // byte is 0xD9; that is the band the trim should cut.
            image.pixels.insert(image.pixels.end(), 3, y < content ? ink : 0xD9);
        }
    }
    return image;
}

// Nulling the pointer after Release makes a second call harmless. So encode and decode can release
// every object they declared, whichever step failed.
template <typename T>
void release(T*& object) {
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}

class Wic : public testing::Test {
  protected:
    void SetUp() override {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // An ASSERT in SetUp stops the test before its body runs when the factory cannot be made,
        // so encode and decode never see a null factory.
        ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr,
                                               CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                               reinterpret_cast<void**>(&factory))));
    }
    void TearDown() override {
        // The factory is released before CoUninitialize, while COM is still set up for this
        // thread.
        release(factory);
        CoUninitialize();
    }

    // Packs the pixels as PNG bytes in an HGLOBAL stream. The && chain runs each step only if the
    // one before it succeeded. Any failure yields an empty string, with whatever was created still
    // released.
    std::string encode(const Image& image) {
        IWICBitmap* bitmap = nullptr;
        IStream* stream = nullptr;
        IWICBitmapEncoder* encoder = nullptr;
        IWICBitmapFrameEncode* frame = nullptr;
        // Kept in a variable because SetPixelFormat takes it by pointer and may write back the
        // format the encoder will use.
        WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
        // CreateBitmapFromMemory takes a non-const buffer, so it gets this copy rather than
        // image.pixels.
        std::vector<unsigned char> pixels = image.pixels;
        std::string png;
        HGLOBAL memory = nullptr;
        STATSTG written{};
        if (SUCCEEDED(factory->CreateBitmapFromMemory(
                image.width, image.height, GUID_WICPixelFormat24bppBGR, image.width * 3,
                static_cast<UINT>(pixels.size()), pixels.data(), &bitmap)) &&
            SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
            SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
            SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
            SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
            SUCCEEDED(frame->Initialize(nullptr)) &&
            SUCCEEDED(frame->SetSize(image.width, image.height)) &&
            SUCCEEDED(frame->SetPixelFormat(&format)) &&
            SUCCEEDED(frame->WriteSource(bitmap, nullptr)) && SUCCEEDED(frame->Commit()) &&
            SUCCEEDED(encoder->Commit()) && SUCCEEDED(stream->Stat(&written, STATFLAG_NONAME)) &&
            SUCCEEDED(GetHGlobalFromStream(stream, &memory))) {
            // The length comes from the stream's Stat, not from the memory block, so only the
            // bytes the encoder wrote are copied.
            png.assign(static_cast<const char*>(GlobalLock(memory)),
                       static_cast<std::size_t>(written.cbSize.QuadPart));
            GlobalUnlock(memory);
        }
        release(frame);
        release(encoder);
        release(stream);
        release(bitmap);
        return png;
    }

    // Reads the first frame and converts it to 24bppBGR. On any failure it returns an Image of 0×0
    // with no pixels.
    Image decode(const std::string& png) {
        Image image;
        IWICStream* stream = nullptr;
        IWICBitmapDecoder* decoder = nullptr;
        IWICBitmapFrameDecode* frame = nullptr;
        IWICFormatConverter* converter = nullptr;
        if (SUCCEEDED(factory->CreateStream(&stream)) &&
            SUCCEEDED(stream->InitializeFromMemory(
                reinterpret_cast<BYTE*>(const_cast<char*>(png.data())),
                static_cast<DWORD>(png.size()))) &&
            SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr,
                                                       WICDecodeMetadataCacheOnDemand, &decoder)) &&
            SUCCEEDED(decoder->GetFrame(0, &frame)) &&
            SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
            SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat24bppBGR,
                                            WICBitmapDitherTypeNone, nullptr, 0.0,
                                            WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(converter->GetSize(&image.width, &image.height))) {
            // Computed in size_t so the product cannot wrap in UINT. For example, 41 × 3 × 300 =
            // 36,900 bytes.
            image.pixels.resize(std::size_t{image.width} * 3 * image.height);
            // The stride of width*3 gives packed rows: 123 bytes for width 41, whatever padding
            // WIC uses internally.
            converter->CopyPixels(nullptr, image.width * 3, static_cast<UINT>(image.pixels.size()),
                                  image.pixels.data());
        }
        release(converter);
        release(frame);
        release(decoder);
        release(stream);
        return image;
    }

    // Shared by encode and decode; valid only between SetUp and TearDown.
    IWICImagingFactory* factory = nullptr;
};

TEST_F(Wic, CutsTheBandBelowTheSheetKeepingAMargin) {
    // An odd width: WIC pads the rows it hands out.
    const Image screenshot = sheet_on_grey(41, 300, 50);
    // Round trip: WIC writes the PNG, trim_picture cuts it, WIC reads it back.
    const Image cut = decode(trim_picture(encode(screenshot)));
    EXPECT_EQ(cut.width, 41u);
    ASSERT_EQ(cut.height, 50u + picture_bottom_margin_px);
    // The expected bytes are the first 82 rows of the screenshot: the 50 content rows plus grey
    // rows. So this holds only while picture_bottom_margin_px is 32, matching the height checked
    // above.
    EXPECT_EQ(cut.pixels, std::vector<unsigned char>(screenshot.pixels.begin(),
                                                     screenshot.pixels.begin() + 41 * 3 * 82));
}

TEST_F(Wic, LeavesAPictureWithNothingToCutAndWhatIsNoPicture) {
    // Content fills all 120 rows, leaving no grey band to cut, so the PNG must come back byte for
    // byte.
    const std::string full = encode(sheet_on_grey(40, 120, 120));
    EXPECT_EQ(trim_picture(full), full);
    // Bytes that are not a PNG at all are returned unchanged.
    EXPECT_EQ(trim_picture("%PDF-1.7\n%%EOF\n"), "%PDF-1.7\n%%EOF\n");
    // A PNG cut off after 40 bytes is also returned as it came.
    EXPECT_EQ(trim_picture(full.substr(0, 40)), full.substr(0, 40));
}

}  // namespace
}  // namespace pixtallo::launch
