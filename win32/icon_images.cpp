// SPDX-License-Identifier: MIT
#include "icon_images.h"

#include "system_library.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// An icon group resource: a header, then one entry for each image, packed.
#pragma pack(push, 2)
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
struct GroupIconEntry {
    BYTE width; // 0 for 256
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id; // of the RT_ICON resource that holds the image
};
#pragma pack(pop)

struct IconImage {
    int size;
    WORD id;
};

// Of the images with the most colours, the smallest as large as `size`, else the largest.
std::optional<IconImage> imageFor(HINSTANCE instance, const wchar_t *name, int size) {
    HRSRC found = FindResourceW(instance, name, RT_GROUP_ICON);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const auto *bytes = loaded ? static_cast<const BYTE *>(LockResource(loaded)) : nullptr;
    const DWORD length = found ? SizeofResource(instance, found) : 0;
    GroupIconHeader header{};
    if (!bytes || length < sizeof header) {
        return std::nullopt;
    }
    std::memcpy(&header, bytes, sizeof header);
    const std::size_t count =
        std::min<std::size_t>(header.count, (length - sizeof header) / sizeof(GroupIconEntry));
    std::vector<GroupIconEntry> entries(count);
    std::memcpy(entries.data(), bytes + sizeof header, count * sizeof(GroupIconEntry));
    if (entries.empty()) {
        return std::nullopt;
    }

    const auto deepest =
        std::max_element(entries.begin(), entries.end(),
                         [](const auto &a, const auto &b) { return a.bitCount < b.bitCount; });
    std::optional<IconImage> larger;
    std::optional<IconImage> largest;
    for (const GroupIconEntry &entry : entries) {
        if (entry.bitCount != deepest->bitCount) {
            continue;
        }
        const IconImage image{entry.width == 0 ? 256 : entry.width, entry.id};
        if (image.size >= size && (!larger || image.size < larger->size)) {
            larger = image;
        }
        if (!largest || image.size > largest->size) {
            largest = image;
        }
    }
    return larger ? larger : largest;
}

HICON loadImage(HINSTANCE instance, const IconImage &image) {
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(image.id), RT_ICON);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    auto *bytes = loaded ? static_cast<BYTE *>(LockResource(loaded)) : nullptr;
    if (!bytes) {
        return nullptr;
    }
    return CreateIconFromResourceEx(bytes, SizeofResource(instance, found), TRUE, 0x00030000,
                                    image.size, image.size, LR_DEFAULTCOLOR);
}

// A square 32-bit top-down bitmap selected into a device context of its own: its pixels are
// blue, green, red and alpha bytes, row after row.
class Canvas {
public:
    explicit Canvas(int size) : size_(size), dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = size;
        format.bmiHeader.biHeight = -size;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        void *pixels = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
        pixels_ = static_cast<std::uint8_t *>(pixels);
        if (dc_ && bitmap_) {
            previous_ = SelectObject(dc_, bitmap_);
        }
    }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;
    ~Canvas() {
        release();
        if (bitmap_) {
            DeleteObject(bitmap_);
        }
        if (dc_) {
            DeleteDC(dc_);
        }
    }

    bool ready() const { return previous_ != nullptr; }
    HDC dc() const { return dc_; }
    // The bitmap, taken out of the device context for the system to copy, as into an icon.
    HBITMAP releasedBitmap() {
        release();
        return bitmap_;
    }
    // The pixels, once all drawing into them has reached them.
    std::uint8_t *pixels() const {
        GdiFlush();
        return pixels_;
    }
    std::size_t pixelCount() const { return static_cast<std::size_t>(size_) * size_; }

    // This canvas drawn into `target`'s whole area with the halftone filter.
    void stretchInto(const Canvas &target) const {
        SetStretchBltMode(target.dc_, HALFTONE);
        SetBrushOrgEx(target.dc_, 0, 0, nullptr);
        StretchBlt(target.dc_, 0, 0, target.size_, target.size_, dc_, 0, 0, size_, size_, SRCCOPY);
    }

private:
    void release() {
        if (previous_) {
            SelectObject(dc_, previous_);
            previous_ = nullptr;
        }
    }

    int size_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    std::uint8_t *pixels_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

constexpr std::size_t alpha = 3; // the byte of a pixel that holds its opacity

// `source`, `sourceSize` pixels square, made `size` pixels square.
HICON scaledIcon(HICON source, int sourceSize, int size) {
    // The icon drawn onto a transparent canvas leaves its colours premultiplied by their
    // opacity, which the filter can then mix with no colour bleeding out of transparent pixels.
    // The filter mixes the colour channels only, so the opacity is scaled as a grey image.
    Canvas colours(sourceSize);
    Canvas opacity(sourceSize);
    Canvas scaledColours(size);
    Canvas scaledOpacity(size);
    if (!colours.ready() || !opacity.ready() || !scaledColours.ready() || !scaledOpacity.ready()) {
        return nullptr;
    }
    DrawIconEx(colours.dc(), 0, 0, source, sourceSize, sourceSize, 0, nullptr, DI_NORMAL);
    const std::uint8_t *drawn = colours.pixels();
    std::uint8_t *grey = opacity.pixels();
    for (std::size_t byte = 0; byte < colours.pixelCount() * 4; byte += 4) {
        std::fill_n(grey + byte, 3, drawn[byte + alpha]);
    }
    colours.stretchInto(scaledColours);
    opacity.stretchInto(scaledOpacity);

    // Back to colours not multiplied by their opacity, as an icon's image holds them, and a
    // mask that shows each pixel at least half opaque, for whatever draws the icon by its mask.
    std::uint8_t *pixels = scaledColours.pixels();
    const std::uint8_t *opacities = scaledOpacity.pixels();
    const auto rowBytes = static_cast<std::size_t>((size + 15) / 16 * 2);
    std::vector<std::uint8_t> maskBits(rowBytes * static_cast<std::size_t>(size), 0);
    for (std::size_t pixel = 0; pixel < scaledColours.pixelCount(); ++pixel) {
        std::uint8_t *bgra = pixels + pixel * 4;
        const int a = opacities[pixel * 4];
        bgra[alpha] = static_cast<std::uint8_t>(a);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            bgra[channel] = static_cast<std::uint8_t>(
                a == 0 ? 0 : (std::min<int>(bgra[channel], a) * 255 + a / 2) / a);
        }
        if (a < 128) {
            const std::size_t x = pixel % static_cast<std::size_t>(size);
            const std::size_t y = pixel / static_cast<std::size_t>(size);
            maskBits[y * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    HBITMAP mask = CreateBitmap(size, size, 1, 1, maskBits.data());
    if (!mask) {
        return nullptr;
    }
    ICONINFO icon{TRUE, 0, 0, mask, scaledColours.releasedBitmap()};
    HICON made = CreateIconIndirect(&icon);
    DeleteObject(mask);
    return made;
}

} // namespace

HICON iconOfSize(HINSTANCE instance, const wchar_t *name, int size) {
    const std::optional<IconImage> image = imageFor(instance, name, size);
    HICON source = image ? loadImage(instance, *image) : nullptr;
    if (!source || image->size == size) {
        return source;
    }
    HICON scaled = scaledIcon(source, image->size, size);
    DestroyIcon(source);
    return scaled;
}

int systemIconSize(int metric, int pixelsPerInch) {
    static const auto forDpi =
        loadedFunction<int WINAPI(int, UINT)>(L"user32.dll", "GetSystemMetricsForDpi");
    return forDpi ? forDpi(metric, static_cast<UINT>(pixelsPerInch)) : GetSystemMetrics(metric);
}
