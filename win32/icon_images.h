// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The program's icons at the sizes that a resolution asks for. An icon resource holds images of a
// few sizes; asked for a size between them, the system loads one of the others stretched, which
// under Wine left coloured specks along the magnifier's rim at 40 pixels. Here the icon of a
// size is its own image of that size where it has one, else its next larger image (its largest
// where none is larger), its colours and its transparency scaled together with the system's
// halftone filter.

// The icon `name` of the program's resources at `size` pixels square, which the caller destroys;
// nullptr where the resource is missing or the system cannot make the icon.
HICON iconOfSize(HINSTANCE instance, const wchar_t *name, int size);

// The size of the system's icons of `metric` (SM_CXICON, SM_CXSMICON) at `pixelsPerInch`, where
// the system can say it for a resolution (Windows 10 and later); else at its own.
int systemIconSize(int metric, int pixelsPerInch);
