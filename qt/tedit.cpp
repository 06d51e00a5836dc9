#include "tedit.h"

#include "desktop/font_settings.h"
#include "desktop/free_memory.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    // No entry is nearly this long, so no search can tell a text cut here from a longer one.
    setMaxLength(maxTextLength);
    connect(this, &QLineEdit::textEdited, this, [this] { ++editsSinceUndoRestart_; });
    // A burst that outran the box leaves the memory of its queued events free but still the
    // program's; once the keys have paused, it goes back to the system.
    burstEnd_.setSingleShot(true);
    burstEnd_.setInterval(250);
    connect(&burstEnd_, &QTimer::timeout, this, &returnFreedMemory);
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
        if (!gathersTyping(static_cast<const QKeyEvent &>(*event))) {
            insertGatheredTyping();
        }
        break;
    default:
        insertGatheredTyping();
    }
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

void TEdit::keyPressEvent(QKeyEvent *event) {
    // QLineEdit lays its whole text out again after every character it inserts, so a burst of
    // keys into a long text took time in the square of its length. Once the text is too long for
    // any search to match, characters that come faster than the box handles them wait for the
    // burst to pause and are then inserted together, as one insertion: the key releases meanwhile
    // search a text that matches nothing either way.
    if (gathersTyping(*event)) {
        if (gatheredTyping_.isEmpty()) {
            QMetaObject::invokeMethod(this, &TEdit::insertGatheredTyping, Qt::QueuedConnection);
        }
        gatheredTyping_ += event->text();
        event->accept();
        return;
    }
    insertGatheredTyping();
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the X selection, as in QLineEdit.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        pasteWithinLimit(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TEdit::gathersTyping(const QKeyEvent &press) const {
    // Only what QLineEdit would insert as typed, with no selection that it would replace, into a
    // text that no search matches before the insertion or after it.
    const Qt::KeyboardModifiers modifiers =
        press.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const QString typed = press.text();
    return modifiers == Qt::NoModifier && !typed.isEmpty() && typed.front().isPrint() &&
           !isReadOnly() && !hasSelectedText() && text().size() > longestSearchedText_;
}

void TEdit::insertGatheredTyping() {
    if (!gatheredTyping_.isEmpty()) {
        insertWithinLimit(std::exchange(gatheredTyping_, QString()));
        burstEnd_.start();
    }
}

void TEdit::pasteWithinLimit(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText()) {
        return;
    }
    // A paste is an undo step of its own, as in QLineEdit.
    startUndoStep();
    insertWithinLimit(pasted);
    startUndoStep();
}

void TEdit::insertWithinLimit(const QString &inserted) {
    // QLineEdit cuts an insertion at the limit itself, but copies the part that fits once for
    // every character it inserts, and tells screen readers of the whole insertion: a paste of
    // megabytes allocated gigabytes. Only what fits reaches it.
    const qsizetype room = maxLength() - (text().size() - selectedText().size());
    if (room <= 0 && !hasSelectedText()) {
        return; // QLineEdit would change nothing
    }
    insert(inserted.left(std::max<qsizetype>(room, 0)));
}

void TEdit::startUndoStep() {
    // QLineEdit starts a new undo step when the cursor moves, and offers no other way to start
    // one from outside: the cursor moves away and back, and any selection is put back.
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    const QSignalBlocker quiet(this);
    setCursorPosition(cursor == 0 ? 1 : 0);
    if (length > 0) {
        setSelection(cursor == start ? start + length : start, cursor == start ? -length : length);
    } else {
        setCursorPosition(cursor);
    }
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
        insertWithinLimit(QGuiApplication::clipboard()->text(QClipboard::Selection));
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
    if (gatheredTyping_.isEmpty()) {
        QLineEdit::keyReleaseEvent(event);
    } else {
        event->ignore();
    }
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
    // The menu's Paste is the entry that QLineEdit connected to its paste(), whatever the
    // language of its text: the connection is cut and the entry pastes within the limit.
    for (QAction *action : menu->actions()) {
        const bool pastes =
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste())); // Qt 6.4 connects by name
        if (pastes) {
            connect(action, &QAction::triggered, this,
                    [this] { pasteWithinLimit(QClipboard::Clipboard); });
        }
    }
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
