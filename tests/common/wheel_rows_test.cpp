// SPDX-License-Identifier: MIT
#include "common/wheel_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Turn {
    // Wheel movement in units where 120 is one notch. Negative values move down the list, to
    // higher row numbers.
    int delta;
    int rowAfter;
};

struct WheelCase {
    const char *name;
    // Data rows count from 1; 0 stands for no current row, and turning the wheel then leaves it at
    // 0.
    int startRow;
    std::vector<Turn> turns;
};

class WheelRowsTurns : public testing::TestWithParam<WheelCase> {};

// Each case turns one wheel from a start row in a list of 255 data rows.
TEST_P(WheelRowsTurns, MovesOneRowPerNotchWithinTheDataRows) {
    // One wheel serves the whole case because it carries parts of a notch between turns. From row
    // 10, -150 moves to 11 and leaves -30; the next -90 completes -120 and moves to 12.
    phonatlas::WheelRows wheel;
    int row = GetParam().startRow;
    for (const Turn &turn : GetParam().turns) {
        // The returned row is fed back in as the current one. Notches beyond the ends are dropped:
        // from row 2, 600 stops at 1, and a following -120 goes straight to 2.
        row = wheel.turn(turn.delta, row, 255);
        EXPECT_EQ(row, turn.rowAfter) << "after a turn by " << turn.delta;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, WheelRowsTurns,
    testing::Values(WheelCase{"towardsTheUserMovesDown", 10, {{-120, 11}, {-240, 13}}},
                    WheelCase{"awayFromTheUserMovesUp", 10, {{120, 9}, {360, 6}}},
                    WheelCase{
                        "partsOfANotchAddUp", 10, {{-40, 10}, {-40, 10}, {-40, 11}, {-40, 11}}},
                    WheelCase{"leftOversWaitForTheNextTurn", 10, {{-150, 11}, {-90, 12}, {30, 12}}},
                    WheelCase{"directionChangeCancels", 10, {{-60, 10}, {60, 10}, {120, 9}}},
                    WheelCase{"keptAtTheFirstRow", 2, {{600, 1}, {120, 1}, {-120, 2}}},
                    WheelCase{"keptAtTheLastRow", 254, {{-600, 255}, {-120, 255}, {120, 254}}},
                    WheelCase{"noCurrentRowNoMove", 0, {{-120, 0}, {120, 0}}}),
    [](const testing::TestParamInfo<WheelCase> &info) { return std::string(info.param.name); });

} // namespace
