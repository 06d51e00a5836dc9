// SPDX-License-Identifier: MIT
#include "common/column_width_rule.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks the rule that gives the value column what the name column leaves of the list's client
// width. Each case gives the three current widths and the new value width, if one is needed.
struct WidthCase {
    const char *name;
    int clientWidth;
    int nameWidth;
    int valueWidth;
    // Empty when the column already has the right width. The list resizes only on a value, so its
    // own resize does not set off another.
    std::optional<int> newValueWidth;
};

class ColumnWidthRule : public testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidthRule, GivesTheValueColumnTheRestOfTheClientWidth) {
    const WidthCase &c = GetParam();
    EXPECT_EQ(phonatlas::layout::valueColumnWidth(c.clientWidth, c.nameWidth, c.valueWidth),
              c.newValueWidth);
}

// Two pixels go to the grid lines: 239 - 170 - 2 = 67. A name column too wide for the list gives
// 0, never a negative width, and a value column already at 0 needs no change.
INSTANTIATE_TEST_SUITE_P(
    Widths, ColumnWidthRule,
    testing::Values(
        // 241 less the border and a 17-pixel scroll bar is 222: the stored 67 becomes 50.
        WidthCase{"atStart", 222, 170, 67, 50}, WidthCase{"alreadyFilling", 222, 170, 50, {}},
        WidthCase{"withoutScrollBar", 239, 170, 50, 67},
        WidthCase{"nameDraggedNarrower", 222, 100, 50, 120},
        WidthCase{"valueDraggedWider", 222, 170, 90, 50},
        WidthCase{"nameWiderThanTheList", 222, 300, 50, 0},
        WidthCase{"nameWiderAndValueGone", 222, 300, 0, {}},
        WidthCase{"nameFillsExactly", 222, 220, 5, 0}),
    [](const testing::TestParamInfo<WidthCase> &info) { return std::string(info.param.name); });

} // namespace
