#include "tedit.h"

#include "font_settings.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    // No entry is nearly this long, so no search can tell a text cut here from a longer one.
    setMaxLength(maxTextLength);
    connect(this, &QLineEdit::textEdited, this, [this] { ++editsSinceUndoRestart_; });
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
    keyReleased(*event);
}

void TEdit::keyReleased(const QKeyEvent &event) {
    // Of a held key only the last release is real. On X the server sends no other (see
    // key_repeat.h); Qt's other platforms mark the repeats they make themselves.
    if (event.isAutoRepeat()) {
        return;
    }
    if (editsSinceUndoRestart_ >= undoHistoryEdits) {
        restartUndoHistory();
    }
    emit keyUp(event.key(), event.modifiers());
}

void TEdit::restartUndoHistory() {
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    setText(text()); // setText starts a new undo history
    if (length > 0) {
        // the caret stays at whichever end of the selection it was
        setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
    } else {
        setCursorPosition(cursor);
    }
    editsSinceUndoRestart_ = 0;
}

void TEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The Menu key opens the menu when pressed, so the menu takes its release, which is still a
    // key release in the box.
    menu->installEventFilter(this);
    menu->popup(event->globalPos());
}

bool TEdit::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyRelease && watched != this) {
        if (const auto &release = static_cast<const QKeyEvent &>(*event);
            release.key() == Qt::Key_Menu) {
            keyReleased(release);
        }
    }
    return QLineEdit::eventFilter(watched, event);
}
