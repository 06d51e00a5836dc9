// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Tells an X11 window manager that the window can be moved, minimised and closed, and nothing
// else: the Motif hints that Qt sends always offer resizing, and some window managers read them
// rather than the equal smallest and largest size. Does nothing on other window systems.
// To be called once the native window exists, before it is shown.
void offerOnlyMoveMinimiseAndClose(QWidget &window);
