#include "tlabel.h"

#include "font_settings.h"

#include <QMouseEvent>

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

bool TLabel::event(QEvent *event) {
    applyFontSetting(*this, *event);
    return QLabel::event(event);
}

void TLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        adjustSize();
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
