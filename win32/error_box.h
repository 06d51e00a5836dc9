// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Shows a failure's text (UTF-8, as phonatlas::errorBoxText makes it) in the system's error box
// captioned with the application title, and returns when the user has pressed OK. While the
// calling thread shows a window, the box belongs to it: centred on it, above it, and the window
// takes no input until the box is closed. Otherwise the box stands alone, as when start-up
// fails, and none of the program's windows takes input meanwhile.
void showErrorBox(std::string_view text);
