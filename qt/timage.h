// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QWidget>

// A picture: an icon drawn unscaled at the top-left corner, in the desktop's standard icon size
// (32 x 32 pixels on a standard desktop). Each paint picks the icon's image for the screen's
// device pixels, so that on a high-resolution screen the larger images show instead of a small
// one blown up. It takes no focus and does nothing on a click.
class TImage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setPicture(const QIcon &picture);
    QSize pictureSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon picture_;
};
