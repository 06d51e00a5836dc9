// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

// The magnifying glass, drawn from pixels built into the program at 16, 32 and 48 pixels.
QIcon magnifierIcon(); // all three sizes: the window's icon
