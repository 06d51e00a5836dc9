// SPDX-License-Identifier: MIT
#include "tedit.h"

#include "search_box/bounded_insertion.h"
#include "search_box/context_menu.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent), undoBound_(*this, undoHistoryEdits), typing_(*this) {
    // No entry is nearly this long, so no search can tell a text cut here from a longer one.
    setMaxLength(maxTextLength);
}

bool TEdit::event(QEvent *event) {
    // Whatever else reaches the box (a paint, a click, the focus leaving, another key) sees the
    // characters typed so far in place.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MetaCall:
    case QEvent::InputMethodQuery: // an input method asks at every key where the caret stands
        break;
    case QEvent::ShortcutOverride:
        if (!typing_.gathers(static_cast<const QKeyEvent &>(*event))) {
            typing_.insert();
        }
        break;
    default:
        typing_.insert();
    }
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish) {
        QEvent fontChange(QEvent::FontChange);
        changeEvent(&fontChange);
    }
    return handled;
}

void TEdit::changeEvent(QEvent *event) {
    // The box's font changes more than once before it is shown: the window's, its own, then the
    // scaling rule's. The text is laid out, and the box sized, once for the finished font, when
    // the box is polished on its way to the screen: a layout for each change would load a font
    // that is never drawn.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished)) {
        return;
    }
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        resize(width(), fontMetrics().height() + 8);
    }
}

void TEdit::keyPressEvent(QKeyEvent *event) {
    if (typing_.gathers(*event)) {
        typing_.add(*event);
        event->accept();
        return;
    }
    typing_.insert();
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the X selection, as in QLineEdit.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        pasteWithinLimit(*this, selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent *event) {
    clicks_.press(*event);
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        // The X selection's paste, as QLineEdit makes it, within the limit.
        deselect();
        insertWithinLimit(*this, QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (clicks_.isClick(*event, *this)) {
        emit clicked();
    }
}

void TEdit::keyReleaseEvent(QKeyEvent *event) {
    // QLineEdit restarts its caret's blinking at every release, measuring where the caret stands
    // along the whole text; while a burst is gathered, the insertion that ends it does that once.
    if (typing_.isGathering()) {
        event->ignore();
    } else {
        QLineEdit::keyReleaseEvent(event);
    }
    keyReleased(*event);
}

void TEdit::keyReleased(const QKeyEvent &event) {
    // Of a held key only the last release is real. On X the server sends no other (see
    // key_repeat.h); Qt's other platforms mark the repeats they make themselves.
    if (event.isAutoRepeat()) {
        return;
    }
    undoBound_.restartIfFull();
    emit keyUp(event.key(), event.modifiers());
}

void TEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu =
        contextMenuPastingWith(*this, [this] { pasteWithinLimit(*this, QClipboard::Clipboard); });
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
