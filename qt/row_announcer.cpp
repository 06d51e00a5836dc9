// SPDX-License-Identifier: MIT
#include "row_announcer.h"

RowAnnouncer::RowAnnouncer(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void RowAnnouncer::announce(const QString &text) {
    // Hiding first makes show() a real change from hidden to shown, even while an earlier
    // announcement still stands.
    hide();
    setAccessibleName(text);
    show();
}
