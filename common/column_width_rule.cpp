// SPDX-License-Identifier: MIT
#include "common/column_width_rule.h"

#include "common/layout.h"

#include <algorithm>

namespace phonatlas::layout {

// Gives the value column what the name column leaves, and reports a width only when it would
// change something.
std::optional<int> valueColumnWidth(int clientWidth, int nameWidth, int valueWidth) {
    const int available = clientWidth - 2 * gridLineWidth;
    if (nameWidth + valueWidth == available) {
        return std::nullopt;
    }
    // A client width of 241 and a name column of 170 leave 239 - 170 = 69.
    const int wanted = std::max(available - nameWidth, 0);
    if (wanted == valueWidth) {
        return std::nullopt;
    }
    return wanted;
}

} // namespace phonatlas::layout
