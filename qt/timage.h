// SPDX-License-Identifier: MIT
#pragma once

#include "scalable_control.h"

#include <QIcon>
#include <QWidget>

// A picture: an icon drawn unscaled at the top-left corner, in the desktop's standard icon size
// (32 x 32 pixels on a standard desktop) at the window's resolution. Each paint picks the icon's
// image for the screen's device pixels, so that on a high-resolution screen the larger images
// show instead of a small one blown up. It takes no focus and does nothing on a click.
class TImage : public QWidget, public ScalableControl {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setPicture(const QIcon &picture);
    QSize pictureSize() const;

    void changeScale(const phonatlas::layout::Scale &scale, int pixelsPerInch) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon picture_;
    int pixelsPerInch_ = 0; // the window's resolution; Qt's own until the window has scaled
};
