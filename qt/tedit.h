// SPDX-License-Identifier: MIT
#pragma once

#include "click_tracker.h"
#include "search_box/typing_burst.h"
#include "search_box/undo_history.h"

#include <QLineEdit>

// A one-line edit box that also reports clicks and key releases, and whose height follows its
// font: the font's line height plus 8 pixels. Its text never outgrows its limit, however it
// comes (typed, pasted, dropped), and its undo history is bounded.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    // The longest text the box holds. Qt lays a line's whole text out again whenever it draws
    // the box, so a text of megabytes would keep the program busy at every blink of the caret.
    // This is the longest text a Windows edit box holds by default.
    static constexpr int maxTextLength = 32767;
    // Edits after which the undo history starts afresh, so that it cannot grow without bound.
    static constexpr int undoHistoryEdits = 256;

    explicit TEdit(QWidget *parent = nullptr);

    // The longest text a search of the box's text can match; every longer text matches nothing.
    // Past it, characters typed faster than the box can show them are inserted together.
    void setLongestSearchedLength(int length) { typing_.setLongestSearchedLength(length); }

signals:
    // The left button was pressed and released inside the box.
    void clicked();
    // A key was released while the box had the focus; of a held key only the final release.
    void keyUp(int key, Qt::KeyboardModifiers shift);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keyReleased(const QKeyEvent &event);

    ClickTracker clicks_;
    UndoHistoryBound undoBound_;
    TypingBurst typing_;
};
