// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

class QMessageBox;
class QWidget;

// Shows a failure's text (UTF-8, as phonatlas::errorBoxText makes it) in a modal error box
// captioned with the application title, and returns when the user has pressed OK. With an
// owner, the box belongs to that window: the window system keeps it above the window, Qt
// centres it on the window, and the window takes no input until it is closed. With none, as
// when start-up fails, it stands alone.
void showErrorBox(std::string_view text, QWidget *owner = nullptr);

// What runs the box once it is made. By default the box is shown modally until the user presses
// OK. A test puts in its own, which reads the program's own box and returns, on the test's
// thread and without a loop of its own. Returns the one it replaces.
using ErrorBoxRun = void (*)(QMessageBox &box);
ErrorBoxRun replaceErrorBoxRun(ErrorBoxRun run);
