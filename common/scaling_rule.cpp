#include "common/scaling_rule.h"

namespace phonatlas::layout {

int fontHeightAt(int pixelsPerInch, int designHeight) {
    return scaled(designHeight, pixelsPerInch, designPixelsPerInch);
}

Scale layoutScale(int measuredTextHeight) {
    if (measuredTextHeight <= 0 || measuredTextHeight == designTextHeight) {
        return {};
    }
    return {measuredTextHeight, designTextHeight};
}

} // namespace phonatlas::layout
