// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace phonatlas::layout {

// The directory list's column width rule. The name column keeps the width it has; the value
// column takes the rest of the client width, less the one-pixel grid line after each column.
// Widths are without their grid lines. Gives the value column's new width, or nothing when the
// two columns already fill the client width, or when the rule would set the width it has (the
// name column alone may be wider than the client area: the value column then gets none).
std::optional<int> valueColumnWidth(int clientWidth, int nameWidth, int valueWidth);

} // namespace phonatlas::layout
