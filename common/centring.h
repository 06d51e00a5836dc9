// SPDX-License-Identifier: MIT
#pragma once

#include "common/design_units.h"

namespace phonatlas::layout {

// Where a window of the given size stands centred on its owner's frame, moved as little as
// keeps it inside the screen's work area; where it is larger than that area, at the area's
// top-left corner. Rectangles in screen pixels.
Rect centredOn(const Rect &owner, int width, int height, const Rect &workArea);

} // namespace phonatlas::layout
