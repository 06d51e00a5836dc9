// SPDX-License-Identifier: MIT
#include "bounded_insertion.h"

#include "undo_history.h"

#include <QGuiApplication>

#include <algorithm>

void insertWithinLimit(QLineEdit &box, const QString &inserted) {
    // The selection is about to be replaced, so its length counts as room: with a limit of 10, 9
    // characters and 3 of them selected, 4 fit.
    const qsizetype room = box.maxLength() - (box.text().size() - box.selectedText().size());
    if (room <= 0 && !box.hasSelectedText()) {
        return; // QLineEdit would change nothing
    }
    box.insert(inserted.left(std::max<qsizetype>(room, 0)));
}

void pasteWithinLimit(QLineEdit &box, QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !box.hasSelectedText()) {
        return;
    }
    // A step begun on each side keeps the paste apart from the typing before and after it.
    startUndoStep(box);
    insertWithinLimit(box, pasted);
    startUndoStep(box);
}
