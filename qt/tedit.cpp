#include "tedit.h"

#include "font_settings.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // no limit of its own on the text's length
}

bool TEdit::event(QEvent *event) {
    applyFontSetting(*this, *event);
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish) {
        QEvent fontChange(QEvent::FontChange);
        changeEvent(&fontChange);
    }
    return handled;
}

void TEdit::changeEvent(QEvent *event) {
    // The form description gives the box its font in steps (face and style, then height). The
    // text is laid out, and the box sized, once for the finished font, when the box is polished
    // on its way to the screen: a layout for each step would load a font that is never drawn.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished)) {
        return;
    }
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        resize(width(), fontMetrics().height() + 8);
    }
}

void TEdit::mousePressEvent(QMouseEvent *event) {
    clicks_.press(*event);
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event) {
    QLineEdit::mouseReleaseEvent(event);
    if (clicks_.isClick(*event, *this)) {
        emit clicked();
    }
}

void TEdit::keyReleaseEvent(QKeyEvent *event) {
    QLineEdit::keyReleaseEvent(event);
    // X11 repeats a held key as pairs of presses and releases; only the last release is real.
    if (!event->isAutoRepeat()) {
        emit keyUp(event->key(), event->modifiers());
    }
}
