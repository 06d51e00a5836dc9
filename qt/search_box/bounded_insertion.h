// SPDX-License-Identifier: MIT
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

// Insertions into a box with a length limit that never hand the box more than fits.
//
// QLineEdit cuts an insertion at its limit itself, but copies the part that fits once for every
// character it inserts, and tells screen readers of the whole insertion: a paste of megabytes
// allocated gigabytes.

// Inserts at the caret, in place of any selection, as much of the text as fits.
void insertWithinLimit(QLineEdit &box, const QString &inserted);

// Pastes the clipboard's or the X selection's text as one undo step of its own, as QLineEdit
// does, cut to what fits.
void pasteWithinLimit(QLineEdit &box, QClipboard::Mode mode);
