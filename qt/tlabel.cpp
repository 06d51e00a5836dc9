// SPDX-License-Identifier: MIT
#include "tlabel.h"

#include "font_height.h"
#include "text_contrast.h"

#include <QMouseEvent>
#include <QPalette>

TLabel::TLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::setCaption(const QString &caption) {
    setText(caption);
    adjustSize();
}

void TLabel::shrinkToFit(int right) {
    while (geometry().right() >= right && font().pixelSize() > 1) {
        setFontHeight(*this, font().pixelSize() - 1); // the label sizes itself to the new font
    }
}

void TLabel::setDesignedColour(const QColor &colour) {
    designedColour_ = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    setPalette(palette); // a palette change: the caption is kept readable
}

void TLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        adjustSize();
    }
    if (event->type() == QEvent::PaletteChange) {
        keepCaptionReadable();
    }
}

// The caption keeps its designed colour where that reads against the window's background, as navy
// does on a light desktop; elsewhere it takes the palette's link colour where that reads, or is
// lightened until it reads. Setting the colour brings one more palette change, which finds nothing
// to do.
void TLabel::keepCaptionReadable() {
    if (!designedColour_) {
        return;
    }
    const QColor readable = toQColor(phonatlas::linkTextColour(
        toRgb(*designedColour_), toRgb(palette().color(QPalette::Active, QPalette::Window)),
        toRgb(palette().color(QPalette::Active, QPalette::Link))));
    if (palette().color(QPalette::Active, QPalette::WindowText) != readable) {
        QPalette adjusted = palette();
        adjusted.setColor(QPalette::WindowText, readable);
        adjusted.setColor(QPalette::Text, readable);
        setPalette(adjusted);
    }
}

void TLabel::mousePressEvent(QMouseEvent *event) {
    clicks_.press(*event);
    QLabel::mousePressEvent(event);
    event->accept(); // keeps the mouse, so that the release comes back to this label
}

void TLabel::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (clicks_.isClick(*event, *this)) {
        emit clicked();
    }
}
