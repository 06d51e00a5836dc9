// SPDX-License-Identifier: MIT
#pragma once

#include "common/geometry.h"

// A control with metrics of its own besides position, size and font (row heights, column
// widths), which scale together with the window.
class ScalableControl {
public:
    // The form has laid itself out again: for `pixelsPerInch`, positions and sizes by `scale`.
    virtual void changeScale(const phonatlas::layout::Scale &scale, int pixelsPerInch) = 0;

protected:
    ~ScalableControl() = default;
};
