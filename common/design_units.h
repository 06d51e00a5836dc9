// SPDX-License-Identifier: MIT
#pragma once

// The units every window is designed in: pixels of the client area at 96 pixels per inch, for a
// window font whose text is 13 pixels high. Each window scales them to the screen.
namespace phonatlas::layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int designPixelsPerInch = 96;
inline constexpr int designTextHeight = 13;

// value * multiplier / divider, rounded to the nearest integer (halves away from zero).
int scaled(int value, int multiplier, int divider);

} // namespace phonatlas::layout
