// SPDX-License-Identifier: MIT
#include "magnifier_images.h"

#include <QImage>

#include <cstdint>
#include <span>

namespace {

// The pixels come with the drawing (assets/make-icons.sh writes them), so that the program shows
// its icons without loading an image decoder.
#include "assets/magnifier_pixels.inc"

struct SquareImage {
    int size;
    std::span<const std::uint32_t> pixels;
};

constexpr SquareImage images[] = {{16, magnifier16}, {32, magnifier32}, {48, magnifier48}};
static_assert(std::size(magnifier16) == 16 * 16 && std::size(magnifier32) == 32 * 32 &&
              std::size(magnifier48) == 48 * 48);

QPixmap pixmap(const SquareImage &image) {
    // The image reads the built-in pixels in place; the pixmap takes its own copy.
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(image.pixels.data()),
                                     image.size, image.size, QImage::Format_ARGB32_Premultiplied));
}

} // namespace

QIcon magnifierIcon() {
    QIcon icon;
    for (const SquareImage &image : images) {
        icon.addPixmap(pixmap(image));
    }
    return icon;
}
