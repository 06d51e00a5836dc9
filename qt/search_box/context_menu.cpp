// SPDX-License-Identifier: MIT
#include "context_menu.h"

#include <QAction>

QMenu *contextMenuPastingWith(QLineEdit &box, const std::function<void()> &paste) {
    QMenu *menu = box.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        // disconnect() returns true only where that connection existed, so it both finds the Paste
        // entry and takes its old slot away; otherwise one choice would paste twice.
        const bool pastes =
            QObject::disconnect(action, &QAction::triggered, &box, &QLineEdit::paste) ||
            // Qt 6.4 connects it by name
            QObject::disconnect(action, SIGNAL(triggered()), &box, SLOT(paste()));
        if (pastes) {
            // With the box as context, the connection ends when the box is destroyed.
            QObject::connect(action, &QAction::triggered, &box, paste);
        }
    }
    return menu;
}
