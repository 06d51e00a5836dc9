// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// Starts a new undo step: what is edited next is undone apart from what came before.
void startUndoStep(QLineEdit &box);

// Keeps a box's undo history from growing without bound: once the box has been edited a given
// number of times, the history starts afresh, at the next moment the owner chooses (a key's
// release, so that no step of a key's own editing is cut in two).
class UndoHistoryBound {
public:
    UndoHistoryBound(QLineEdit &box, int edits);
    UndoHistoryBound(const UndoHistoryBound &) = delete;
    UndoHistoryBound &operator=(const UndoHistoryBound &) = delete;

    // Starts the history afresh if the box has been edited that often since it last did.
    void restartIfFull();

private:
    QLineEdit &box_;
    const int edits_;
    int editsSinceRestart_ = 0;
};
