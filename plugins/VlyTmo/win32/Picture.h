#pragma once

#include <windows.h>

#include <olectl.h>

#include <cstddef>
#include <span>

#include "win32/Geometry.h"
#include "win32/Handles.h"

namespace tarvic::tmo {

// A picture in any format that the system's OLE loader reads. Without one it has no size and draws nothing.
class CPicture {
public:
    // Takes the contents of a picture file. The earlier picture is gone even if this one does not load.
    bool LoadPictureFromFile(std::span<const std::byte> file) {
        picture_.reset();
        const auto stream = StreamOf(file);
        IPicture* loaded = nullptr;
        if (!stream || FAILED(OleLoadPicture(stream.get(), 0, FALSE, IID_PPV_ARGS(&loaded)))) return false;
        picture_.reset(loaded);
        return true;
    }

    // In pixels of the device, or else of the screen.
    SIZE GetPictureSize(HDC context = nullptr) const {
        constexpr int kHimetricPerInch = 2540;
        const HDC device = context ? context : GetDC(nullptr);
        const SIZE extent = Extent();
        const SIZE size{MulDiv(extent.cx, GetDeviceCaps(device, LOGPIXELSX), kHimetricPerInch),
                        MulDiv(extent.cy, GetDeviceCaps(device, LOGPIXELSY), kHimetricPerInch)};
        if (!context) ReleaseDC(nullptr, device);
        return size;
    }

    // Scales the whole picture into the box.
    void RenderPicture(HDC context, const RECT& box) const {
        if (!picture_ || IsRectEmpty(&box)) return;
        // The picture's own vertical axis points upwards.
        const SIZE extent = Extent();
        picture_->Render(context, box.left, box.top, win32::Width(box), win32::Height(box), 0, extent.cy, extent.cx,
                         -extent.cy, nullptr);
    }

private:
    static void Release(IUnknown* object) { object->Release(); }
    template <class Interface>
    using ComPtr = win32::Unique<Interface*, Release>;

    static ComPtr<IStream> StreamOf(std::span<const std::byte> bytes) {
        IStream* created = nullptr;
        if (bytes.empty() || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &created))) return nullptr;
        ComPtr<IStream> stream(created);
        if (FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr))) return nullptr;
        stream->Seek({}, STREAM_SEEK_SET, nullptr);
        return stream;
    }

    // In hundredths of a millimetre.
    SIZE Extent() const {
        SIZE extent{};
        if (!picture_) return extent;
        picture_->get_Width(&extent.cx);
        picture_->get_Height(&extent.cy);
        return extent;
    }

    ComPtr<IPicture> picture_;
};

}  // namespace tarvic::tmo
