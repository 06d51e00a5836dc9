// SPDX-License-Identifier: MIT
#include "timage.h"

#include <QPainter>
#include <QStyle>

void TImage::setPicture(const QIcon &picture) {
    picture_ = picture;
    update();
}

QSize TImage::pictureSize() const {
    const int size = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    return {size, size};
}

void TImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Where even the largest image has fewer pixels than the screen, it is enlarged smoothly
    // rather than in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture_.paint(&painter, QRect(QPoint(0, 0), pictureSize()), Qt::AlignLeft | Qt::AlignTop);
}
