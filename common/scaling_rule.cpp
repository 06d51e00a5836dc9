// SPDX-License-Identifier: MIT
#include "common/scaling_rule.h"

#include <algorithm>

namespace phonatlas::layout {

int fontHeightAt(int pixelsPerInch, int designHeight) {
    // However small the factor, the text keeps a height.
    return std::max(scaled(designHeight, pixelsPerInch, designPixelsPerInch), 1);
}

Scale layoutScale(int measuredTextHeight) {
    if (measuredTextHeight <= 0 || measuredTextHeight == designTextHeight) {
        return {};
    }
    return {measuredTextHeight, designTextHeight};
}

} // namespace phonatlas::layout
