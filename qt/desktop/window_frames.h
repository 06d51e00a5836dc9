// SPDX-License-Identifier: MIT
#pragma once

// The window draws its own title bar on Wayland and draws everything with Qt's raster engine,
// never with OpenGL. Qt's Wayland platform, to decide whether it may draw a frame around a
// window, loads its EGL client integration and with it the graphics driver (some 50 MB, most of
// the program's memory there), even for a window that asks for no frame. Turning Qt's frames
// off spares that; the error box draws the window's own title bar instead (title_bar.h).
// To be called before the application object is made.
void leaveWindowFramesToTheProgram();

// Puts the user's own setting back, so that the programs this one starts (the web browser)
// inherit it. Qt reads the setting once, when it shows its first window: to be called after.
void restoreWindowFrameSetting();

// Whether the user has turned Qt's client-side window frames off
// (QT_WAYLAND_DISABLE_WINDOWDECORATION, read as Qt reads it: a number, anything but 0 is off).
bool userTurnedWindowFramesOff();
