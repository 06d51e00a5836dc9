// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QMenu>

#include <functional>

// The box's standard context menu, deleted when closed, whose Paste calls `paste` instead of
// QLineEdit's own. Its Paste is the entry that QLineEdit connected to its paste(), whatever the
// language of its text.
QMenu *contextMenuPastingWith(QLineEdit &box, const std::function<void()> &paste);
