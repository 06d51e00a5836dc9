// SPDX-License-Identifier: MIT
#pragma once

#include "common/design_units.h"

// The rule by which a window adapts its design layout to the screen: at another logical
// resolution the window's font height is scaled first; then the text "0" is measured in that font,
// and where it is not as high as at design time, every position, size, own font and the client
// size are scaled by the measured height over the designed one.
namespace phonatlas::layout {

// What the rule multiplies by: multiplier / divider, each product rounded to the nearest integer.
struct Scale {
    int multiplier = 1;
    int divider = 1;

    int operator()(int value) const { return scaled(value, multiplier, divider); }
    friend bool operator==(const Scale &, const Scale &) = default;
};

// A font's height in pixels at `pixelsPerInch`, in proportion to its height at the design
// resolution: 11 becomes 14 at 120 pixels per inch. Never below one pixel.
int fontHeightAt(int pixelsPerInch, int designHeight);

// The scale for the height of "0" measured in that font, at any resolution: a screen at the
// design resolution can still draw the text higher, with another face or the user's font
// settings. Nothing is scaled at the design height, nor for a height that no font has.
Scale layoutScale(int measuredTextHeight);

} // namespace phonatlas::layout
