// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A notice in the window for screen readers alone: it takes no room, no focus and no clicks.
// Each announcement shows it anew with the text as its name, which a screen reader reads out
// wherever its focus is, without moving it.
class RowAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit RowAnnouncer(QWidget *parent);

    void announce(const QString &text);
};
