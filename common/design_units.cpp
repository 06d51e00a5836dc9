// SPDX-License-Identifier: MIT
#include "common/design_units.h"

#include <cmath>

namespace phonatlas::layout {

// Multiplies as double, so the product cannot overflow an int before the division: 11 * 120 / 96
// is 13.75, giving 14.
int scaled(int value, int multiplier, int divider) {
    return static_cast<int>(std::lround(static_cast<double>(value) * multiplier / divider));
}

} // namespace phonatlas::layout
