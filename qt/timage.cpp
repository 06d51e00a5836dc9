// SPDX-License-Identifier: MIT
#include "timage.h"

#include <QPainter>
#include <QStyle>

void TImage::setPicture(const QIcon &picture) {
    picture_ = picture;
    update();
}

QSize TImage::pictureSize() const {
    // The style gives the desktop's icon size at the resolution that Qt gives text, which the
    // window's scaling rule may go beyond (a fractional scale factor): the icon grows with it.
    const int qtResolution = logicalDpiY();
    const int size =
        phonatlas::layout::scaled(style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this),
                                  pixelsPerInch_ > 0 ? pixelsPerInch_ : qtResolution, qtResolution);
    return {size, size};
}

void TImage::changeScale(const phonatlas::layout::Scale &, int pixelsPerInch) {
    pixelsPerInch_ = pixelsPerInch;
    update();
}

void TImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Where even the largest image has fewer pixels than the screen, it is enlarged smoothly
    // rather than in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture_.paint(&painter, QRect(QPoint(0, 0), pictureSize()), Qt::AlignLeft | Qt::AlignTop);
}
