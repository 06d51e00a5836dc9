// SPDX-License-Identifier: MIT
#include "undo_history.h"

#include <QSignalBlocker>

namespace {

// Puts the caret and the selection back as they were, the caret at whichever end of the
// selection it stood.
void restoreCaret(QLineEdit &box, int cursor, int start, int length) {
    if (length > 0) {
        box.setSelection(cursor == start ? start + length : start,
                         cursor == start ? -length : length);
    } else {
        box.setCursorPosition(cursor);
    }
}

} // namespace

void startUndoStep(QLineEdit &box) {
    // QLineEdit starts a new undo step when the cursor moves, and offers no other way to start
    // one from outside: the cursor moves away and back.
    const int cursor = box.cursorPosition();
    const int start = box.selectionStart();
    const int length = box.selectionLength();
    const QSignalBlocker quiet(&box);
    box.setCursorPosition(cursor == 0 ? 1 : 0);
    restoreCaret(box, cursor, start, length);
}

UndoHistoryBound::UndoHistoryBound(QLineEdit &box, int edits) : box_(box), edits_(edits) {
    QObject::connect(&box, &QLineEdit::textEdited, &box, [this] { ++editsSinceRestart_; });
}

void UndoHistoryBound::restartIfFull() {
    if (editsSinceRestart_ < edits_) {
        return;
    }
    const int cursor = box_.cursorPosition();
    const int start = box_.selectionStart();
    const int length = box_.selectionLength();
    box_.setText(box_.text()); // setText starts a new undo history
    restoreCaret(box_, cursor, start, length);
    editsSinceRestart_ = 0;
}
