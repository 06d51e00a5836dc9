// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace phonatlas::win32 {

// Shows the system's error box with the text and caption given, and returns when the user has
// pressed OK. While the calling thread shows a window, the box belongs to it: centred on it,
// above it, and the window takes no input until the box is closed. Otherwise the box stands
// alone, as when start-up fails, and none of the program's windows takes input meanwhile.
void showErrorBox(const std::wstring &text, const std::wstring &caption) noexcept;

} // namespace phonatlas::win32
