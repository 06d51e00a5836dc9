// SPDX-License-Identifier: MIT
#pragma once

namespace phonatlas {

// The mouse wheel over the directory list moves its current row: each notch one row, up for a
// turn away from the user. A fine-grained wheel reports parts of a notch; they add up, and what
// is left over after whole notches waits for the next turn.
class WheelRows {
public:
    // The units of one notch, as both Windows and Qt report them.
    static constexpr int deltaPerNotch = 120;

    // The row that a turn by `delta` units makes current, from `currentRow` in a list whose data
    // rows are 1 to `lastRow`, kept within them; `currentRow` itself until a whole notch has been
    // turned, and always while the list has no current row (0).
    int turn(int delta, int currentRow, int lastRow);

private:
    int remainder_ = 0;
};

} // namespace phonatlas
