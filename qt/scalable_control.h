// SPDX-License-Identifier: MIT
#pragma once

// A control with metrics of its own besides position, size and font (row heights, column
// widths), which scale together with the window.
class ScalableControl {
public:
    virtual void changeScale(int multiplier, int divider) = 0;

protected:
    ~ScalableControl() = default;
};
