// SPDX-License-Identifier: MIT
#pragma once

// Makes the program's own controls known to screen readers for what they are: the labels at the
// foot of the window as links that a screen reader can follow, the picture as a picture, the
// window's own title bar as the group of its buttons.
void installAccessibleControls();
