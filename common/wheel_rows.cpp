// SPDX-License-Identifier: MIT
#include "common/wheel_rows.h"

#include <algorithm>

namespace phonatlas {

int WheelRows::turn(int delta, int currentRow, int lastRow) {
    remainder_ += delta;
    // Division truncates towards zero, so the remainder keeps its sign: 200 gives one notch and
    // leaves 80, -200 gives -1 and leaves -80.
    const int notches = remainder_ / deltaPerNotch;
    remainder_ -= notches * deltaPerNotch;
    if (notches == 0 || currentRow <= 0 || lastRow <= 0) {
        return currentRow;
    }
    return std::clamp(currentRow - notches, 1, lastRow);
}

} // namespace phonatlas
